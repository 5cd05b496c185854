#include "inbound/detail/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"

#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"

using namespace vcl;

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(
    TComponent* AOwner, TF_Nota_Entrada_Detalhe_Novo* detalhe)
    : TF_Single_Form(AOwner),
      SpeedButton1(nullptr),
      DBGrid1(nullptr),
      Q_Titulo_Adiantamento(nullptr),
      DS_Titulo_Adiantamento(nullptr),
      detalhe_(detalhe) {}

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::~TF_Nota_Entrada_Detalhe_Titulo_Adiantamento() =
    default;

bool TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::AbreTitulos(const std::string&,
                                                              const rtl::Variant&) {
  return false;
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::Q_Titulo_AdiantamentoAfterOpen(data::TDataSet*) {}
void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::DBGrid1TitleClick(TColumn*) {}
void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::SpeedButton1Click(TObject*) {}
