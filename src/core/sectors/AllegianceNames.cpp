#include "core/sectors/AllegianceNames.h"

#include "core/sectors/Graphemes.h"

namespace orv::TravellerMapImporter {

const AllegianceNames& fallbackAllegianceNames() {
    static const AllegianceNames table = {
        {"Im", "Third Imperium"},
        {"ImDd", "Domain of Deneb"},
        {"ImDi", "Domain of Ilelish"},
        {"ImLa", "Domain of Antares"},
        {"ImLu", "Domain of Lucan"},
        {"ImVd", "Domain of Vland"},
        {"ImSy", "Domain of Sylea"},
        {"ImDg", "Domain of Gateway"},
        {"ImDc", "Domain of Corridor"},
        {"Zh", "Zhodani Consulate"},
        {"So", "Solomani Confederation"},
        {"SoCf", "Solomani Confederation"},
        {"As", "Aslan Hierate"},
        {"Kk", "Two Thousand Worlds (K'kree)"},
        {"Dr", "Droyne"},
        {"Hv", "Hive Federation"},
        {"Va", "Vargr (Non-Aligned)"},
        {"Sw", "Sword Worlds"},
        {"SwCf", "Sword Worlds Confederation"},
        {"Da", "Darrian Confederation"},
        {"Dn", "Darrian Confederation"},
        {"Fa", "Federation of Arden"},
        {"Na", "Non-Aligned"},
        {"NaHu", "Non-Aligned, Human"},
        {"NaXX", "Non-Aligned"},
        {"Cs", "Client State"},
        {"CsIm", "Imperial Client State"},
        {"CsZh", "Zhodani Client State"},
        {"Tt", "Tomon Trade Federation"},
        {"Vi", "Vilani Protectorate"},
        {"Am", "Amiimii League"},
    };
    return table;
}

std::string allegianceName(std::string_view code, const AllegianceNames& names) {
    if (auto it = names.find(code); it != names.end() && !it->second.empty()) return it->second;
    const AllegianceNames& table = fallbackAllegianceNames();
    if (auto it = table.find(code); it != table.end()) return it->second;
    if (Graphemes::count(code) >= 3) {
        if (auto it = table.find(Graphemes::prefix(code, 2)); it != table.end()) return it->second;
    }
    return code.empty() ? std::string("Unknown Allegiance") : std::string(code);
}

}  // namespace orv::TravellerMapImporter
