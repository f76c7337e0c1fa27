// Solids to a STEP file (AP214) with product names and colours, through an XDE document.
#include <APIHeaderSection_MakeHeader.hxx>
#include <Interface_Static.hxx>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Controller.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <StepData_Protocol.hxx>
#include <StepData_StepModel.hxx>
#include <StepData_StepWriter.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XSControl_WorkSession.hxx>
#include <sstream>

#include "cad/step_module/solid_build.h"

namespace kv40::cad::step {
namespace {}  // namespace

// Puts each solid into an XDE document as a named, coloured shape and transfers the document
// through the STEP-CAF writer. It then replaces the model's header and prints the model into a
// string, not into a file. Throws BuildError when the transfer fails, the model or protocol is
// missing, or printing fails.
std::string StepText(const std::vector<NamedSolid>& solids, const std::string& title) {
  // Init registers the STEP translators. The schema and unit are global static parameters, so they
  // are set again on every call before the writer is made.
  STEPCAFControl_Controller::Init();
  Interface_Static::SetCVal("write.step.schema", "AP214IS");
  Interface_Static::SetCVal("write.step.unit", "MM");
  // A document of its own, without the XDE application: that one registers presentation
  // drivers nothing here needs (and never frees their table).
  Handle(TDocStd_Document) doc = new TDocStd_Document("MDTV-XCAF");
  XCAFDoc_DocumentTool::Set(doc->Main(), Standard_False);
  // The shape and colour tools both hang under the document's main label, and every solid added
  // below becomes a label of the shape tool.
  Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(doc->Main());
  Handle(XCAFDoc_ColorTool) colours = XCAFDoc_DocumentTool::ColorTool(doc->Main());
  for (const NamedSolid& s : solids) {
    // With makeAssembly false, each solid is kept as one shape and is not split into an assembly.
    const TDF_Label label = shapes->AddShape(s.shape, Standard_False);
    // The name is read as UTF-8 multibyte text, so umlauts in part names survive.
    TDataStd_Name::Set(label, TCollection_ExtendedString(s.name.c_str(), Standard_True));
    const Quantity_Color colour(s.red, s.green, s.blue, Quantity_TOC_sRGB);
    // The colour is set both as generic and as surface colour, so a reader that looks at either
    // one finds it.
    colours->SetColor(label, colour, XCAFDoc_ColorGen);
    colours->SetColor(label, colour, XCAFDoc_ColorSurf);
  }
  STEPCAFControl_Writer writer;
  // Name and colour mode must be on, or the attributes set above are not written.
  writer.SetColorMode(Standard_True);
  writer.SetNameMode(Standard_True);
  if (!writer.Transfer(doc, STEPControl_AsIs)) throw BuildError{"STEP-Übertragung fehlgeschlagen"};
  // the text goes back to the program, which writes the file safely
  const Handle(XSControl_WorkSession) session = writer.Writer().WS();
  // The model and protocol exist only after Transfer; without either of them the entities cannot
  // be sent as text.
  const Handle(StepData_StepModel) model = writer.ChangeWriter().Model();
  Handle(StepData_Protocol) protocol = Handle(StepData_Protocol)::DownCast(session->Protocol());
  if (model.IsNull() || protocol.IsNull()) throw BuildError{"STEP-Modell fehlt"};
  // The header is made from the model, so the fields not set below keep what the transfer wrote.
  // The model's header is cleared only afterwards, so Apply leaves just this header.
  APIHeaderSection_MakeHeader header(model);
  header.SetName(new TCollection_HAsciiString(title.c_str()));
  header.SetAuthorValue(1, new TCollection_HAsciiString(""));
  header.SetOrganizationValue(1, new TCollection_HAsciiString(""));
  header.SetOriginatingSystem(new TCollection_HAsciiString("KV40 " KV40_STEP_VERSION));
  header.SetDescriptionValue(1, new TCollection_HAsciiString("KV40 Passverzahnung DIN 5482"));
  model->ClearHeader();
  header.Apply(model);
  // SendModel lays the entities out with the protocol; Print then writes them to the stream and
  // reports failure.
  StepData_StepWriter text(model);
  text.SendModel(protocol);
  std::ostringstream out;
  if (!text.Print(out)) throw BuildError{"STEP-Text nicht geschrieben"};
  return out.str();
}

}  // namespace kv40::cad::step
