#include "documents/U_LayoutNotaFiscal.h"

#include <map>

#include "documents/U_LayoutNotaFiscalDetalhe.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/print/ReportRender.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

TF_LayoutNotaFiscal* F_LayoutNotaFiscal = nullptr;

namespace {

TPapelTrabalhos& Papel() {
  static TPapelTrabalhos p;
  return p;
}

// Papers set during this run, by name, beside the standard ones.
std::map<std::string, TPapelTrabalhos>& Papeis() {
  static std::map<std::string, TPapelTrabalhos> p{
      {"A4", {"A4", 210, 297}},       {"A5", {"A5", 148, 210}},
      {"LETTER", {"Letter", 215.9, 279.4}}, {"LEGAL", {"Legal", 215.9, 355.6}}};
  return p;
}

}  // namespace

TPapelTrabalhos PapelTrabalhos() {
  return Papel();
}

void LimpaPapelTrabalhos() {
  Papel() = {};
}

TF_LayoutNotaFiscal::TF_LayoutNotaFiscal(TComponent* AOwner) : TF_EntryGrid5(AOwner) {
  SetName("F_LayoutNotaFiscal");
  SetCaption("Layout Nota Fiscal");
  MainTable->SetSQLText(
      "SELECT L.* FROM ZELTA_FIS.LAYOUT_NOTA_FISCAL L\n/* Clausula WHERE */\n"
      "/* Clausula ORDER BY */\nORDER BY L.ID_LAYOUT_NOTA_FISCAL");
  MainTable->SetCachedUpdates(true);
  MainTable->SetUpdateObject(UPD_MainTable);
  UPD_MainTable->SetInsertSQL({"INSERT INTO ZELTA_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL,",
                               "DESCRICAO) VALUES (:ID_LAYOUT_NOTA_FISCAL, :DESCRICAO)"});
  UPD_MainTable->SetModifySQL({"UPDATE ZELTA_FIS.LAYOUT_NOTA_FISCAL SET DESCRICAO = :DESCRICAO",
                               "WHERE ID_LAYOUT_NOTA_FISCAL = :OLD_ID_LAYOUT_NOTA_FISCAL"});
  UPD_MainTable->SetDeleteSQL({"DELETE FROM ZELTA_FIS.LAYOUT_NOTA_FISCAL",
                               "WHERE ID_LAYOUT_NOTA_FISCAL = :OLD_ID_LAYOUT_NOTA_FISCAL"});
  MainTable->AfterInsert = [this](data::TDataSet& d) { MainTableAfterInsert(d); };
  DBGrid1 = new TDBGrid(this);
  DBGrid1->SetName("DBGrid1");
  DBGrid1->SetParent(this);
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(DS_MainTable);
  DBGrid1->SetReadOnly(true);
  DBGrid1->AddColumn("ID_LAYOUT_NOTA_FISCAL", "Código", 70);
  DBGrid1->AddColumn("DESCRICAO", "Descrição", 300);
  DBGrid1->OnDblClick = [this](TObject* s) { B_AlteraClick(s); };
  DBGrid1->OnTitleClick = [this](TColumn* c) { CliqueTitulo(c); };
  Grid = DBGrid1;
  if (B_Localiza) B_Localiza->SetVisible(false);
  B_Print->SetVisible(false);
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  Detalhe = vcl::Create<TF_LayoutNotaFiscalDetalhe>(this, DS_MainTable);
}

TF_LayoutNotaFiscal::~TF_LayoutNotaFiscal() {
  if (F_LayoutNotaFiscal == this) F_LayoutNotaFiscal = nullptr;
}

void TF_LayoutNotaFiscal::FormShow(TObject* Sender) {
  TF_EntryGrid5::FormShow(Sender);
  MainTable->Close();
  MainTable->Open();
}

void TF_LayoutNotaFiscal::MainTableAfterInsert(data::TDataSet& DataSet) {
  DataSet.FieldByName("ID_LAYOUT_NOTA_FISCAL")
      ->SetAsFloat(static_cast<double>(ProximoSequencial("ZELTA_FIS.SQ_LAYOUT_NOTA_FISCAL")));
}

void TF_LayoutNotaFiscal::B_NovoClick(TObject*) {
  Detalhe->NovoRegistro(*MainTable);
}

void TF_LayoutNotaFiscal::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid5::B_AlteraClick(Sender);
  Detalhe->AlteraRegistro(*MainTable);
}

void TF_LayoutNotaFiscal::B_ExcluiClick(TObject* Sender) {
  TF_EntryGrid5::B_ExcluiClick(Sender);
  Detalhe->ExcluiRegistro(*MainTable);
}

void TF_LayoutNotaFiscal::SetCustomForm(const std::string& nome, int largura, int altura) {
  if (print::ListaImpressoras().empty()) return;
  const TPapelTrabalhos p{nome, largura * 10.0, altura * 10.0};
  Papeis()[rtl::UpperCase(nome)] = p;
  Papel() = p;
}

void TF_LayoutNotaFiscal::SetFormToPrinter(const std::string& nome) {
  const auto it = Papeis().find(rtl::UpperCase(rtl::Trim(nome)));
  if (it == Papeis().end())
    throw rtl::Exception("O formulário de papel \"" + nome + "\" não existe.");
  Papel() = it->second;
}
