/*
 * Runs one inline editor over six kinds of record list. A table per record type supplies the
 * texts, the fields, the row label and a last step before a save; one class template holds the
 * shared rules. Edits go into a private draft: startEditing copies an item into it, the setters
 * change it, and save writes it back to the bound list and clears it. The list itself changes only
 * in save and remove. The makeRowEditor overloads pick the table by the list's element type and
 * return the editor behind its abstract interface.
 */
#include "core/travellers/editing/TravellerRowEditor.h"

#include <algorithm>
#include <array>
#include <variant>

namespace orv {

namespace {

using Kind = TravellerRowEditor::Field::Kind;

// "Cr1500" for a price of 1 or more, plain digits; nothing for 0 and below.
std::string priceDetail(std::int64_t price) {
    return price >= 1 ? "Cr" + std::to_string(price) : std::string();
}

// What sets one list apart: its texts, its editor's fields (each one member of the record), the
// row label, and what a save leaves out.
template <class Record>
struct RowTable;

template <>
struct RowTable<Skill> {
    static constexpr std::string_view heading = "Skills";
    static constexpr std::string_view emptyText = "No skills";
    // The order must match fields(): index 2 is "Rank" there and &Skill::rank here. The name has
    // to stay first, because canSave() reads text(0). The variant's alternative decides whether
    // text() or number() serves a member.
    static constexpr std::array<std::variant<std::string Skill::*, std::int64_t Skill::*>, 3> members{
        &Skill::name, &Skill::speciality, &Skill::rank};
    static std::vector<TravellerRowEditor::Field> fields() {
        return {{"Skill", Kind::text, 0, {}},
                {"Speciality", Kind::text, 120, {}},
                {"Rank", Kind::stepper, 0, TravellerRowEditor::kSkillRank}};
    }
    static TravellerRowEditor::Row row(const Skill& s) { return {s.id, skillRowLabel(s), {}}; }
    // The editor has no description: an updated skill carries an empty one.
    static void finish(Skill& s) { s.description.clear(); }
};

template <>
struct RowTable<Weapon> {
    static constexpr std::string_view heading = "Weapons";
    static constexpr std::string_view emptyText = "No weapons";
    static constexpr std::array<std::variant<std::string Weapon::*, std::int64_t Weapon::*>, 3> members{
        &Weapon::name, &Weapon::details, &Weapon::damage};
    static std::vector<TravellerRowEditor::Field> fields() {
        // Damage is free text, so number(2) gives 0 for a weapon and its value comes through
        // text(2).
        return {{"Name", Kind::text, 0, {}}, {"Details", Kind::text, 0, {}}, {"Damage", Kind::text, 100, {}}};
    }
    static TravellerRowEditor::Row row(const Weapon& w) { return {w.id, w.name, w.damage}; }
    static void finish(Weapon&) {}
};

template <>
struct RowTable<Armour> {
    static constexpr std::string_view heading = "Armour";
    static constexpr std::string_view emptyText = "No armour";
    static constexpr std::array<std::variant<std::string Armour::*, std::int64_t Armour::*>, 3> members{
        &Armour::name, &Armour::details, &Armour::protection};
    static std::vector<TravellerRowEditor::Field> fields() {
        return {{"Name", Kind::text, 0, {}}, {"Details", Kind::text, 0, {}}, {"Protection", Kind::text, 100, {}}};
    }
    static TravellerRowEditor::Row row(const Armour& a) { return {a.id, a.name, a.protection}; }
    static void finish(Armour&) {}
};

template <>
struct RowTable<Equipment> {
    static constexpr std::string_view heading = "Equipment";
    static constexpr std::string_view emptyText = "No equipment";
    // Price is an integer member: setText(2, ...) leaves the draft as it is, and setNumber(2,
    // 1500) leads to the row detail "Cr1500" after a save.
    static constexpr std::array<std::variant<std::string Equipment::*, std::int64_t Equipment::*>, 3> members{
        &Equipment::name, &Equipment::effect, &Equipment::price};
    static std::vector<TravellerRowEditor::Field> fields() {
        return {{"Name", Kind::text, 0, {}}, {"Effect", Kind::text, 0, {}}, {"Price", Kind::wholeNumber, 80, {}}};
    }
    static TravellerRowEditor::Row row(const Equipment& e) { return {e.id, e.name, priceDetail(e.price)}; }
    static void finish(Equipment&) {}
};

template <>
struct RowTable<Augment> {
    static constexpr std::string_view heading = "Augments";
    static constexpr std::string_view emptyText = "No augments";
    static constexpr std::array<std::variant<std::string Augment::*, std::int64_t Augment::*>, 3> members{
        &Augment::name, &Augment::effect, &Augment::price};
    static std::vector<TravellerRowEditor::Field> fields() {
        return {{"Name", Kind::text, 0, {}}, {"Effect", Kind::text, 0, {}}, {"Price", Kind::wholeNumber, 80, {}}};
    }
    static TravellerRowEditor::Row row(const Augment& a) { return {a.id, a.name, priceDetail(a.price)}; }
    static void finish(Augment&) {}
};

template <>
struct RowTable<Resource> {
    static constexpr std::string_view heading = "Resources";
    static constexpr std::string_view emptyText = "No resources";
    // Two members against three in the other tables, so index 2 is already out of range: text(2)
    // is empty and number(2) is 0.
    static constexpr std::array<std::variant<std::string Resource::*, std::int64_t Resource::*>, 2> members{
        &Resource::name, &Resource::value};
    static std::vector<TravellerRowEditor::Field> fields() {
        return {{"Name", Kind::text, 0, {}}, {"Value", Kind::wholeNumber, 80, {}}};
    }
    // The value always shows, 0 and negative ones too.
    static TravellerRowEditor::Row row(const Resource& r) { return {r.id, r.name, std::to_string(r.value)}; }
    static void finish(Resource&) {}
};

template <class Record>
class RecordRowEditor final : public TravellerRowEditor {
    using Table = RowTable<Record>;

public:
    // Keeps a reference to the caller's list, not a copy, so saves show there at once. The fields
    // are built once, which lets fields() return a reference.
    explicit RecordRowEditor(std::vector<Record>& list) : list_(list), fields_(Table::fields()) { reset(); }

    std::string_view heading() const override { return Table::heading; }
    std::string_view emptyText() const override { return Table::emptyText; }
    const std::vector<Field>& fields() const override { return fields_; }

    std::size_t size() const override { return list_.size(); }
    // Reads the stored record, not the draft, so a row keeps its old label until save. An index
    // past the end throws std::out_of_range.
    Row row(std::size_t index) const override { return Table::row(list_.at(index)); }

    // Gives an empty string for an index out of range or a member that is a number. Otherwise the
    // reference points into the draft, so a later setText, startEditing or reset changes the
    // string behind it.
    const std::string& text(std::size_t field) const override {
        // Static because a reference to it is returned and must outlive the call.
        static const std::string none;
        if (field >= Table::members.size())
            return none;
        // get_if yields a pointer to the stored pointer to member, or null for the other
        // alternative; hence the two stars in draft_.**member.
        const auto* member = std::get_if<std::string Record::*>(&Table::members[field]);
        return member ? draft_.**member : none;
    }
    void setText(std::size_t field, std::string text) override {
        if (field >= Table::members.size())
            return;
        if (const auto* member = std::get_if<std::string Record::*>(&Table::members[field]))
            draft_.**member = std::move(text);
    }
    std::int64_t number(std::size_t field) const override {
        if (field >= Table::members.size())
            return 0;
        const auto* member = std::get_if<std::int64_t Record::*>(&Table::members[field]);
        return member ? draft_.**member : 0;
    }
    // Stores the value as given: a stepper's bounds are only described in fields() and not applied
    // here.
    void setNumber(std::size_t field, std::int64_t value) override {
        if (field >= Table::members.size())
            return;
        if (const auto* member = std::get_if<std::int64_t Record::*>(&Table::members[field]))
            draft_.**member = value;
    }

    const std::optional<Uuid>& editingID() const override { return editingID_; }

    // An unknown id leaves the draft and the edited id as they were.
    void startEditing(const Uuid& id) override {
        const auto found = std::find_if(list_.begin(), list_.end(), [&id](const Record& r) { return r.id == id; });
        if (found == list_.end())
            return;
        // The whole record is copied, members without a field included, so save starts from them
        // too.
        draft_ = *found;
        editingID_ = id;
    }

    void save() override {
        Record saved = draft_;
        // Overrides whatever id the draft holds: the edited item keeps its id, and a new one gets
        // a random id.
        saved.id = editingID_ ? *editingID_ : Uuid::random();
        Table::finish(saved);
        // Replaces in place, so the item keeps its position: saving B in A, B, C leaves the order
        // alone. Of several items with the same id only the first is replaced, whereas remove
        // takes them all.
        const auto found =
            std::find_if(list_.begin(), list_.end(), [&saved](const Record& r) { return r.id == saved.id; });
        if (found != list_.end())
            *found = std::move(saved);
        else
            list_.push_back(std::move(saved));
        reset();
    }

    void remove(const Uuid& id) override {
        std::erase_if(list_, [&id](const Record& r) { return r.id == id; });
        // An empty editingID_ equals no id, so deleting a row while a new item is being composed
        // keeps the draft.
        if (editingID_ == id)
            reset();
    }

    // Also run by the constructor and after each save, so the editor then stands ready to add a
    // new item.
    void reset() override {
        draft_ = Record{};
        editingID_.reset();
    }

private:
    std::vector<Record>& list_;
    std::vector<Field> fields_;
    Record draft_;  // the editor's fields; its id is none of the editor's business
    std::optional<Uuid> editingID_;
};

}  // namespace

// For skills, field 2 with rank 2 gives "Rank: 2". An index past the fields has no title and
// number 0, giving ": 0".
std::string TravellerRowEditor::stepperLabel(std::size_t field) const {
    const std::string title = field < fields().size() ? fields()[field].title : std::string();
    return title + ": " + std::to_string(number(field));
}

std::string skillRowLabel(const Skill& skill) {
    std::string label = skill.name;
    if (!skill.speciality.empty())
        label += " (" + skill.speciality + ")";
    return label + " " + std::to_string(skill.rank);
}

std::unique_ptr<TravellerRowEditor> makeRowEditor(std::vector<Skill>& list) {
    return std::make_unique<RecordRowEditor<Skill>>(list);
}
std::unique_ptr<TravellerRowEditor> makeRowEditor(std::vector<Weapon>& list) {
    return std::make_unique<RecordRowEditor<Weapon>>(list);
}
std::unique_ptr<TravellerRowEditor> makeRowEditor(std::vector<Armour>& list) {
    return std::make_unique<RecordRowEditor<Armour>>(list);
}
std::unique_ptr<TravellerRowEditor> makeRowEditor(std::vector<Equipment>& list) {
    return std::make_unique<RecordRowEditor<Equipment>>(list);
}
std::unique_ptr<TravellerRowEditor> makeRowEditor(std::vector<Augment>& list) {
    return std::make_unique<RecordRowEditor<Augment>>(list);
}
std::unique_ptr<TravellerRowEditor> makeRowEditor(std::vector<Resource>& list) {
    return std::make_unique<RecordRowEditor<Resource>>(list);
}

}  // namespace orv
