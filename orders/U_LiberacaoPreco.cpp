#include "orders/U_LiberacaoPreco.h"

#include "orders/U_LiberacaoPrecoDetalhe.h"

using namespace vcl;

TF_LiberacaoPreco* F_LiberacaoPreco = nullptr;

const char* const kSqlLiberacaoPreco = "";

TF_LiberacaoPreco::TF_LiberacaoPreco(TComponent* AOwner) : TCF_LiberacaoPreco(AOwner) {
  F_LiberacaoPreco = this;
  SetName("F_LiberacaoPreco");
  SetCaption("Liberação de Preço");
}

TF_LiberacaoPreco::~TF_LiberacaoPreco() {
  if (F_LiberacaoPreco == this) F_LiberacaoPreco = nullptr;
}

void TF_LiberacaoPreco::FormCreate(TObject* Sender) {
  TCF_LiberacaoPreco::FormCreate(Sender);
}
void TF_LiberacaoPreco::FormShow(TObject* Sender) {
  TCF_LiberacaoPreco::FormShow(Sender);
}
void TF_LiberacaoPreco::FormDestroy(TObject* Sender) {
  TCF_LiberacaoPreco::FormDestroy(Sender);
}
void TF_LiberacaoPreco::B_LocalizaClick(TObject* Sender) {
  TCF_LiberacaoPreco::B_LocalizaClick(Sender);
}
void TF_LiberacaoPreco::DBLookupComboBox1CloseUp(TObject*) {}
void TF_LiberacaoPreco::B_NovoClick(TObject*) {}
void TF_LiberacaoPreco::B_AlteraClick(TObject* Sender) {
  B_NovoClick(Sender);
}
void TF_LiberacaoPreco::B_ExcluiClick(TObject* Sender) {
  B_NovoClick(Sender);
}
void TF_LiberacaoPreco::MainTableAfterInsert(data::TDataSet&) {}
void TF_LiberacaoPreco::MainTableBeforePost(data::TDataSet&) {}
void TF_LiberacaoPreco::MainTableAfterOpen(data::TDataSet&) {}
void TF_LiberacaoPreco::DBGrid1TitleClick(TColumn* Column) {
  CliqueTitulo(Column);
}
void TF_LiberacaoPreco::B_PrintClick(TObject* Sender) {
  TCF_LiberacaoPreco::B_PrintClick(Sender);
}
void TF_LiberacaoPreco::SpeedButton1Click(TObject*) {}
double TF_LiberacaoPreco::CodigoEmpresa() const {
  return 0;
}
bool TF_LiberacaoPreco::TabelaPrecoDescentralizada() const {
  return false;
}
bool TF_LiberacaoPreco::PermiteForaFaixa() {
  return false;
}
liberacao::TVerificacaoFaixa TF_LiberacaoPreco::VerificaFaixaLiberacao(double anterior,
                                                                       double liberado) {
  return liberacao::VerificaFaixa(anterior, liberado, {}, [this] { return PermiteForaFaixa(); });
}
void TF_LiberacaoPreco::AbreParametros() {}
void TF_LiberacaoPreco::CopiaUltimaLiberacao(data::TDataSet&) {}
