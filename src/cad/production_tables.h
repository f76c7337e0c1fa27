// The texts of the production drawing's tables, from the calculated connection: the data table
// of the shaft or the hub, the strength table and the load table.
#pragma once

#include <optional>

#include "base/format.h"
#include "cad/drawing_table.h"
#include "model/spec_state.h"

namespace kv40::cad {

inline constexpr const char* kPartNumberFault = "Error Radnr !";

// The data table of a part: the complete one a workshop needs (the shipped default), or the
// short one of earlier versions (configuration "Datentabelle: 1=vollständig 2=kurz").
enum class DataTableKind { Complete = 1, Short = 2 };

// The data table of part 1 (shaft) or 2 (hub). Short: tip and root diameter, module, pressure
// angle, teeth, reference profile, profile shift, tooth depth, tooth thickness or space width
// with its tolerance field, span or the dimension over pins (the hub always, the shaft when
// pinTable is set), and the mating part's drawing number. Complete adds the designation,
// reference, base and form diameters, the limits of tip and root diameter and of the tooth
// thickness or space width. Lengths to the micrometre, never cut to significant digits; the
// theoretical span is marked as such. nullopt for any other part number.
std::optional<DrawingTable> PartDataTable(const model::SpecState& s, const base::NumberFormat& nf,
                                          int part, DataTableKind kind = DataTableKind::Complete);

// "FESTIGKEIT": material, yield strength, factors, permissible pressure, safety of both parts.
DrawingTable StrengthTable(const model::SpecState& s, const base::NumberFormat& nf);

// "Last": torques, factors and effective pressures.
DrawingTable LoadTable(const model::SpecState& s, const base::NumberFormat& nf);

}  // namespace kv40::cad
