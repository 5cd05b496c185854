#include "inbound/detail/U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"

using namespace vcl;

TF_Nota_Entrada_Detalhe_Titulos_Compensacao::TF_Nota_Entrada_Detalhe_Titulos_Compensacao(
    TComponent* AOwner)
    : TF_Single_Form(AOwner),
      btnAdiciona(nullptr),
      pnSelecao(nullptr),
      b_MarcarTodos(nullptr),
      b_DesmarcarTodos(nullptr),
      b_InverterSelecao(nullptr),
      grdTitulo(nullptr),
      view_Titulo(nullptr),
      Q_Titulo_Compensacao(nullptr),
      DS_Titulo_Compensacao(nullptr) {}

TF_Nota_Entrada_Detalhe_Titulos_Compensacao::~TF_Nota_Entrada_Detalhe_Titulos_Compensacao() =
    default;

bool TF_Nota_Entrada_Detalhe_Titulos_Compensacao::AbreTitulos(const rtl::Variant&,
                                                              const rtl::Variant&,
                                                              const rtl::Variant&) {
  return false;
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  InseriuCompensacao = false;
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::Q_Titulo_CompensacaoBeforeOpen(data::TDataSet*) {}
void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::Q_Titulo_CompensacaoAfterOpen(data::TDataSet*) {}
void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::btnAdicionaClick(TObject*) {}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::B_SairClick(TObject* Sender) {
  TF_Single_Form::B_SairClick(Sender);
  InseriuCompensacao = false;
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::b_MarcarTodosClick(TObject*) {}
void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::b_DesmarcarTodosClick(TObject*) {}
void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::b_InverterSelecaoClick(TObject*) {}
void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::marcaSelecao(int) {}
void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::inverteSelecao() {}
int TF_Nota_Entrada_Detalhe_Titulos_Compensacao::contaSelecionados() const {
  return 0;
}
