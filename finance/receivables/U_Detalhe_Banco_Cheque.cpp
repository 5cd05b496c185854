#include "finance/receivables/U_Detalhe_Banco_Cheque.h"

#include <cstring>

#include "frame/forms/ControlesJanela.h"

using namespace vcl;

const TDialogoChequeBanco kDialogosChequeBanco[7] = {
    {"b_valor", "F_Detalhe_Banco_Cheque_Valores", "Detalhes do Valor...", "LINHA_VALOR",
     "COLUNA_VALOR"},
    {"b_extenso1", "F_Detalhe_Banco_Cheque_Extenso", "Detalhes do Extenso 1...", "LINHA_EXTENSO1",
     "COLUNA_EXTENSO1"},
    {"b_extenso2", "F_Detalhe_Banco_Cheque_Extenso2", "Detalhes do Extenso 2...", "LINHA_EXTENSO2",
     "COLUNA_EXTENSO2"},
    {"b_nominal", "F_Detalhe_Banco_Cheque_Nominal", "Detalhes do Nominal...", "LINHA_NOMINAL",
     "COLUNA_NOMINAL"},
    {"b_cidade", "F_Detalhe_Banco_Cheque_Data", "Detalhes da Cidade e Data...", "LINHA_DATA",
     "COLUNA_DATA"},
    {"b_ano", "F_Detalhe_Banco_Cheque_Ano", "Detalhes do Ano...", "LINHA_ANO", "COLUNA_ANO"},
    {"btVencimento", "F_Detalhe_Banco_Cheque_Vencimento", "Detalhes Vencimento", "LINHA_VENCIMENTO",
     "COLUNA_VENCIMENTO"},
};

TF_Detalhe_Banco_Cheque::TF_Detalhe_Banco_Cheque(TComponent* AOwner, data::TDataSource* ds,
                                                 const TDialogoChequeBanco& dialogo)
    : TF_Single_Form(AOwner) {
  SetName(dialogo.nome);
  SetCaption(dialogo.titulo);
  SetClientWidth(300);
  SetClientHeight(150);
  SetPosition(poScreenCenter);
  using controles::Ligado;
  using controles::Rotulo;
  Rotulo(this, this, "Linha", 12, 52);
  edLinha = Ligado<TcxDBSpinEdit>(this, this, "edLinha", ds, dialogo.linha, 120, 49, 70);
  Rotulo(this, this, "Coluna", 12, 82);
  edColuna = Ligado<TcxDBSpinEdit>(this, this, "edColuna", ds, dialogo.coluna, 120, 79, 70);
  if (std::strcmp(dialogo.linha, "LINHA_ANO") == 0) {
    rgAnoCasas = Ligado<TDBRadioGroup>(this, this, "rgAnoCasas", ds, "ANO_QUANTIDADE_CASAS", 12,
                                       106, 276, 40);
    rgAnoCasas->SetCaption("Qtd. Caracteres");
    rgAnoCasas->SetColumns(2);
    rgAnoCasas->Items()->Add("4 - AAAA");
    rgAnoCasas->Items()->Add("2 - AA");
    rgAnoCasas->Values.Add("4");
    rgAnoCasas->Values.Add("2");
  } else if (std::strcmp(dialogo.linha, "LINHA_VENCIMENTO") == 0) {
    vencimento_ = true;
    Rotulo(this, this, "Descrição", 12, 112);
    edDescricao =
        Ligado<TDBEdit>(this, this, "edDescricao", ds, "DESCRICAO_VENCIMENTO", 120, 109, 170);
  }
}

void TF_Detalhe_Banco_Cheque::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  if (!vencimento_ && edLinha->CanFocus()) edLinha->SetFocus();
}

void TF_Detalhe_Banco_Cheque::B_SairClick(TObject* Sender) {
  // The focus leaves the edits first, so the last typed value reaches the record.
  DefocusControl();
  TF_Single_Form::B_SairClick(Sender);
}
