// The entry points of the 3D module: no exception leaves it, every failure is a message.
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <Standard_Failure.hxx>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "cad/step_module/solid_build.h"

namespace kv40::cad::step {
namespace {

void Say(Kv40SolidResult& r, const std::string& text) {
  // snprintf cuts the text to the 512-byte buffer and always terminates it.
  std::snprintf(r.message, sizeof r.message, "%s", text.c_str());
}

// Progress after each step; false when the user cancelled.
bool Step(const Kv40SolidRequest& q, int percent) {
  // With no callback the work is never cancelled.
  return q.progress == nullptr || q.progress(q.progressContext, percent) != 0;
}

void Build(const Kv40SolidRequest& q, Kv40SolidResult& r) {
  // the translators' statistics are no message of the program's
  Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
  // At most two parts, since the result holds two volumes.
  if (q.partCount < 1 || q.partCount > 2) throw BuildError{"Kein Teil für das 3D-Modell"};
  std::vector<NamedSolid> solids;
  std::vector<PartShape> shapes;
  // One step per part, one for the fit check when it runs and one for the STEP text. Two parts
  // with the fit check give 4 steps, reported as 0, 25, 50, 75, 100.
  const int steps = q.partCount + (q.fitCheck && q.partCount == 2 ? 1 : 0) + 1;
  int done = 0;
  auto next = [&]() {
    ++done;
    if (!Step(q, 100 * done / steps)) {
      r.cancelled = 1;
      throw BuildError{"Abgebrochen"};
    }
  };
  // The call with 0 lets the user cancel before any solid is built.
  if (!Step(q, 0)) {
    r.cancelled = 1;
    throw BuildError{"Abgebrochen"};
  }
  for (int i = 0; i < q.partCount; ++i) {
    const Kv40Part& part = q.parts[i];
    shapes.push_back(PartSolid(part, r.deviation));
    r.volume[i] = Volume(shapes.back().solid);
    solids.push_back({shapes.back().solid, part.name != nullptr ? part.name : "", part.red,
                      part.green, part.blue});
    next();
  }
  // The deviation is judged only after all parts are built, and before the costlier fit check and
  // text.
  if (r.deviation > q.tolerance) {
    // the number without the process locale (a German desktop would give a decimal comma)
    char number[32];
    // to_chars in general format with 3 significant digits: 0.000234 gives "0.000234".
    const auto end =
        std::to_chars(number, number + sizeof number, r.deviation, std::chars_format::general, 3);
    throw BuildError{"Zahnform weicht " + std::string(number, end.ptr) +
                     " mm von den exakten Punkten ab"};
  }
  // Without the fit check, commonVolume, gap and distance stay 0 from the reset in
  // kv40_step_write.
  if (q.fitCheck && q.partCount == 2) {
    const Fit fit = CheckFit(shapes[0], shapes[1]);
    r.commonVolume = fit.commonVolume;
    r.gap = fit.gap;
    r.distance = fit.distance;
    next();
  }
  const std::string text = StepText(solids, q.title != nullptr ? q.title : "");
  // The text is allocated with malloc so that kv40_step_free can release it with free across the C
  // boundary. The +1 copies the string's terminating NUL too.
  r.text = static_cast<char*>(std::malloc(text.size() + 1));
  if (r.text == nullptr) throw std::bad_alloc();
  std::memcpy(r.text, text.data(), text.size() + 1);
  r.size = text.size();
  next();
}

}  // namespace
}  // namespace kv40::cad::step

extern "C" {

__attribute__((visibility("default"))) int kv40_step_abi(void) {
  return kv40::cad::kStepAbiVersion;
}

// Null-safe, and it clears the text, so a second call does nothing.
__attribute__((visibility("default"))) void kv40_step_free(Kv40SolidResult* result) {
  if (result == nullptr) return;
  std::free(result->text);
  result->text = nullptr;
  result->size = 0;
}

__attribute__((visibility("default"))) int kv40_step_write(const Kv40SolidRequest* request,
                                                           Kv40SolidResult* result) {
  using namespace kv40::cad::step;
  if (result == nullptr) return 0;
  *result = Kv40SolidResult{};
  if (request == nullptr) return 0;
  try {
    Build(*request, *result);
    result->ok = 1;
  } catch (const BuildError& e) {
    Say(*result, e.text);
  } catch (const Standard_Failure& e) {
    Say(*result, std::string("Open CASCADE: ") + e.GetMessageString());
  } catch (const std::bad_alloc&) {
    Say(*result, "Zu wenig Speicher für das 3D-Modell");
  } catch (...) {
    Say(*result, "Unbekannter Fehler im 3D-Modul");
  }
  // Cancelling at the last step comes after the malloc, so the text is freed here; callers release
  // only after success.
  if (!result->ok) kv40_step_free(result);
  return result->ok;
}

}  // extern "C"
