// The 3D model: the sections handed to the module in its plain C terms, the answer checked
// against the calculation, the files written safely.
#include "cad/solid_export.h"

#include <cmath>

#include "base/format.h"
#include "base/text_file.h"
#include "cad/dxf_output.h"
#include "cad/step_module.h"

namespace kv40::cad {
namespace {

// Converts to the plain double of the module's C interface.
Kv40Point P(calc::Point2 p) {
  return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

// The sections in the module's terms; owns every array the edges point into.
class Request {
 public:
  // The parts are filled in a second pass, so each edges_[i].data() is read only once that edge
  // list has its final size. Names point into plan's strings, so the plan must outlive the
  // request.
  Request(const SolidPlan& plan, const std::string& title, const SolidProgress& progress)
      : title_(title), progress_(progress) {
    for (const SolidPart& part : plan.parts) {
      edges_.emplace_back();
      for (const calc::SectionEdge& e : part.section.pitch)
        edges_.back().push_back(Edge(e));
    }
    for (std::size_t i = 0; i < plan.parts.size(); ++i) {
      const SolidPart& p = plan.parts[i];
      parts_.push_back({p.name.c_str(), p.red, p.green, p.blue, edges_[i].data(),
                        static_cast<int>(edges_[i].size()), p.section.teeth,
                        static_cast<double>(p.rotation), static_cast<double>(p.outerRadius),
                        static_cast<double>(p.z0), static_cast<double>(p.z1)});
    }
    request_.title = title_.c_str();
    request_.parts = parts_.data();
    request_.partCount = static_cast<int>(parts_.size());
    request_.tolerance = kSolidTolerance;
    request_.fitCheck = plan.fitCheck ? 1 : 0;
    // The lambda captures nothing and so converts to the C function pointer. Its context is the
    // address of the member progress_, which is why copying is deleted. Without a progress,
    // request_.progress stays null, and Step in the module then never cancels.
    if (progress_) {
      request_.progress = [](void* context, int percent) {
        return (*static_cast<const SolidProgress*>(context))(percent) ? 1 : 0;
      };
      request_.progressContext = const_cast<SolidProgress*>(&progress_);
    }
  }
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;

  const Kv40SolidRequest& get() const { return request_; }

 private:
  // An edge that is not a SectionArc must be a SectionCurve; std::get throws on anything else.
  Kv40Edge Edge(const calc::SectionEdge& e) {
    Kv40Edge k{};
    if (const auto* a = std::get_if<calc::SectionArc>(&e)) {
      k.kind = KV40_EDGE_ARC;
      k.from = P(a->from);
      k.to = P(a->to);
      k.centre = P(a->centre);
      k.radius = static_cast<double>(a->radius);
      k.ccw = a->ccw ? 1 : 0;
      return k;
    }
    const auto& c = std::get<calc::SectionCurve>(e);
    k.kind = KV40_EDGE_CURVE;
    k.flank = c.flank ? 1 : 0;
    k.from = P(c.points.front());
    k.to = P(c.points.back());
    k.points = Points(c.points);
    k.count = static_cast<int>(c.points.size());
    k.params = Doubles(c.params);
    k.checkPoints = Points(c.checkPoints);
    k.checkCount = static_cast<int>(c.checkPoints.size());
    k.checkParams = Doubles(c.checkParams);
    k.startTangent = P(c.startTangent);
    k.endTangent = P(c.endTangent);
    return k;
  }
  // Each call appends a new inner array and returns a pointer to its data.
  const Kv40Point* Points(const std::vector<calc::Point2>& v) {
    points_.emplace_back();
    for (const calc::Point2& p : v)
      points_.back().push_back(P(p));
    return points_.back().data();
  }
  const double* Doubles(const std::vector<Extended>& v) {
    // The range constructor narrows each Extended to double.
    numbers_.emplace_back(v.begin(), v.end());
    return numbers_.back().data();
  }

  std::string title_;
  SolidProgress progress_;
  // lists of lists: the inner arrays never move once filled
  std::vector<std::vector<Kv40Point>> points_;
  std::vector<std::vector<double>> numbers_;
  std::vector<std::vector<Kv40Edge>> edges_;
  std::vector<Kv40Part> parts_;
  Kv40SolidRequest request_{};
};

// Fixed notation with the given number of decimals.
std::string Mm(double v, int decimals) {
  return base::NumberText(v, std::chars_format::fixed, decimals);
}

// The figures of the answer, and whether the solids agree with the calculation. Shaft and
// hub flanks are involutes of one base circle, a constant distance apart along their length:
// with play that distance is the gap between them, with overlap the depth of the overlap.
void Judge(const SolidPlan& plan, const Kv40SolidResult& r, SolidReport& report) {
  for (std::size_t i = 0; i < plan.parts.size(); ++i) {
    report.volume[i] = r.volume[i];
    report.lines.push_back(plan.parts[i].name + ": Volumen " + Mm(r.volume[i], 1) + " mm³");
  }
  report.deviation = r.deviation;
  // Without the fit check, the report holds only the volumes and the deviation.
  if (!plan.fitCheck) return;
  report.commonVolume = r.commonVolume;
  report.gap = r.gap;
  report.distance = r.distance;
  report.expectedGap = static_cast<double>(plan.flankGap);
  const bool overlap = report.expectedGap < 0;
  report.lines.push_back("Gemeinsames Volumen Welle/Nabe: " + Mm(r.commonVolume, 4) + " mm³");
  report.lines.push_back(std::string(overlap ? "Überdeckung der Flanken: " : "Flankenabstand: ") +
                         Mm(r.gap, 4) + " mm (berechnet " + Mm(std::fabs(report.expectedGap), 4) +
                         " mm)");
  report.lines.push_back("Kleinster Abstand Welle/Nabe: " + Mm(r.distance, 4) + " mm");
  // The measured gap is compared with the magnitude of the expected one. Expected 0.05 and
  // measured 0.0485 differ by 0.0015, more than kFitTolerance, which is a failure. Expected -0.02
  // with measured 0.0195 is within tolerance, but it still fails unless the solids share a
  // positive volume.
  if (std::fabs(r.gap - std::fabs(report.expectedGap)) > kFitTolerance ||
      (report.expectedGap < -kFitTolerance && !(r.commonVolume > 0))) {
    report.failure = "Passungsprüfung: die Flanken der Körper liegen " + Mm(r.gap, 4) +
                     " mm voneinander, berechnet " + Mm(report.expectedGap, 4) + " mm";
  } else if (report.expectedGap > kFitTolerance && r.commonVolume > 0) {
    report.lines.push_back("Warnung: Welle und Nabe überschneiden sich");
  }
}

}  // namespace

std::optional<SolidChoice> SolidChoiceOfView(int j) {
  // Views 8, 9 and 10 map to Shaft (1), Hub (2) and Both (3).
  if (j < 8 || j > 10) return std::nullopt;
  return static_cast<SolidChoice>(j - 7);
}

std::filesystem::path FitFileOf(const std::filesystem::path& model) {
  std::filesystem::path fit = model;
  // "out/rad.stp" gives "out/rad_passung.txt" in the same folder.
  fit.replace_filename(model.stem().string() + "_passung.txt");
  return fit;
}

SolidReport WriteSolidModel(const model::SpecState& s, SolidChoice choice,
                            const std::filesystem::path& file, const SolidProgress& progress) {
  SolidReport report;
  const SolidPlan plan = PlanSolids(s, choice);
  if (!plan.ok()) {
    report.failure = plan.failure;
    return report;
  }
  const base::ModuleLoad load = base::LoadModule(kStepModule, {kStepWriteEntry, kStepFreeEntry});
  if (!load.module) {
    report.failure = load.error;
    return report;
  }
  const auto write = load.module->Function<StepWriteFn>(kStepWriteEntry);
  const auto release = load.module->Function<StepFreeFn>(kStepFreeEntry);
  const Request request(plan, file.filename().string(), progress);
  Kv40SolidResult result{};
  // The module returns result.ok. When the build fails, kv40_step_write has already freed the
  // text, so release is not called here.
  const bool built = write(&request.get(), &result) != 0;
  if (!built) {
    report.cancelled = result.cancelled != 0;
    report.failure = result.message;
    return report;
  }
  Judge(plan, result, report);
  // The text must be copied before release, because release frees result.text.
  const std::string text(result.text, result.size);
  release(&result);
  // A failed fit check returns only after release, so the module's text is never leaked.
  if (!report.failure.empty()) return report;
  if (const int err = base::WriteFileAtomically(file, text); err != 0) {
    report.failure = WriteFailure(file.string(), err);
    return report;
  }
  // Written is set before the fit file, so a failure writing that file leaves written true with
  // failure set.
  report.written = true;
  if (plan.fitCheck) {
    // The fit file uses CRLF line ends.
    std::string fit = "KV40 3D-Modell " + file.filename().string() + "\r\n";
    for (const std::string& line : report.lines)
      fit += line + "\r\n";
    const std::filesystem::path fitFile = FitFileOf(file);
    if (const int err = base::WriteFileAtomically(fitFile, fit); err != 0) {
      report.failure = WriteFailure(fitFile.string(), err);
    }
  }
  return report;
}

}  // namespace kv40::cad
