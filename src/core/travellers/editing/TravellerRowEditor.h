#pragma once
// The inline editor of one of the Traveller form's lists (skills, weapons, armour, equipment,
// augments, resources), bound to that list: the rows it shows, the editor's fields, and what
// "Add"/"Update", "Cancel", a row click and "Delete" do. The six lists differ only in their
// tables (heading, fields, row label); the rules are one. Items are told apart by id alone, the
// list is never sorted, and values are taken exactly as typed.

#include "core/travellers/Gear.h"
#include "core/travellers/Skill.h"
#include "core/util/BoundedNumber.h"
#include "core/util/Uuid.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class TravellerRowEditor {
public:
    // The skill's rank stepper: -3 is also the level of a skill the Traveller lacks.
    static constexpr BoundedNumber kSkillRank{-3, 6, 1};

    struct Field {
        enum class Kind { text, wholeNumber, stepper };
        std::string title;  // "Name", "Speciality", "Price", "Rank"
        Kind kind = Kind::text;
        int width = 0;  // points; 0: the text fields share what is left
        BoundedNumber bounds{};  // a stepper's range
    };

    // One row as shown: its label, and the detail text at its right (may be empty).
    struct Row {
        Uuid id;
        std::string label;
        std::string detail;
        friend bool operator==(const Row&, const Row&) = default;
    };

    virtual ~TravellerRowEditor() = default;

    virtual std::string_view heading() const = 0;    // "Skills"
    virtual std::string_view emptyText() const = 0;  // "No skills"
    virtual const std::vector<Field>& fields() const = 0;

    // --- the list ---
    virtual std::size_t size() const = 0;
    virtual Row row(std::size_t index) const = 0;
    bool empty() const { return size() == 0; }

    // --- the editor's fields, by their place in fields() ---
    virtual const std::string& text(std::size_t field) const = 0;
    virtual void setText(std::size_t field, std::string text) = 0;
    virtual std::int64_t number(std::size_t field) const = 0;
    virtual void setNumber(std::size_t field, std::int64_t value) = 0;
    // "Rank: 2"
    std::string stepperLabel(std::size_t field) const;

    // --- its state ---
    // The item whose values the editor was loaded with; none while it composes a new one.
    virtual const std::optional<Uuid>& editingID() const = 0;
    bool isEditing() const { return editingID().has_value(); }
    bool isEdited(std::size_t index) const { return editingID() == row(index).id; }
    std::string saveTitle() const { return isEditing() ? "Update" : "Add"; }
    // Only the name is checked: a name of spaces is a name.
    bool canSave() const { return !text(0).empty(); }

    // --- what the controls do ---
    // A row click or "Edit": the editor takes that item's values, whatever it held.
    virtual void startEditing(const Uuid& id) = 0;
    // "Add"/"Update": the item under the edited id (or a new one) in place of the item with that
    // id, or at the end when the list has none (after the form's reset, say); then clears.
    virtual void save() = 0;
    // "Delete": removes every item with that id; clears the editor only when it edited that item.
    virtual void remove(const Uuid& id) = 0;
    // "Cancel": empty fields, nothing edited.
    virtual void reset() = 0;
};

// Editors bound to a list that must outlive them.
std::unique_ptr<TravellerRowEditor> makeRowEditor(std::vector<Skill>& list);
std::unique_ptr<TravellerRowEditor> makeRowEditor(std::vector<Weapon>& list);
std::unique_ptr<TravellerRowEditor> makeRowEditor(std::vector<Armour>& list);
std::unique_ptr<TravellerRowEditor> makeRowEditor(std::vector<Equipment>& list);
std::unique_ptr<TravellerRowEditor> makeRowEditor(std::vector<Augment>& list);
std::unique_ptr<TravellerRowEditor> makeRowEditor(std::vector<Resource>& list);

// "Pilot (Spacecraft) 2", "Admin 1", "Carouse -3".
std::string skillRowLabel(const Skill& skill);

}  // namespace orv
