// The origin of a payable: what each choice shows and locks, the reopening of a forecast, the
// contract, enrolment and sales-order searches and the removal of the inbound-invoice link when
// the title leaves an invoice origin.
#include "finance/payables/ConsultaPagar.h"
#include "finance/payables/DetalhePagarApoio.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using namespace detalhe_pagar;

namespace {

struct ItemOrigem {
  const char* valor;
  const char* legenda;
};
constexpr ItemOrigem kItens[] = {
    {"M", "Notas de Entradas"}, {"T", "Contratos"}, {"A", "Adiantamento"}, {"D", "Outras Despesas"},
    {"P", "Previsões"},         {"C", "Acadêmico"}, {"O", "Conversão"},    {"L", "Folha Pagamento"},
};

}  // namespace

std::string TF_Titulo_Pagar_Detalhe::OrigemEscolhida() const {
  const int i = RG_Origem_->ItemIndex();
  if (i < 0) return {};
  const std::string legenda = RG_Origem_->Items()->Get(i);
  for (const ItemOrigem& o : kItens)
    if (legenda == o.legenda) return o.valor;
  return {};
}

void TF_Titulo_Pagar_Detalhe::MontaOrigem() {
  TTabSheet* p = TabDocumento;
  Label_Contrato = dynamic_cast<TLabel*>(FindComponent("LDBEdit_Contrato"));
  Label_Documento = controles::Rotulo(this, p, "Label_Documento", "Documento", 438, 152, 80);
  DBEdit_Documento = controles::Ligado<TDBEdit>(this, p, "DBEdit_Documento", DS_TituloPagar,
                                                "DOCUMENTO", 438, 168, 80);
  b_Matricula->SetBounds(520, 167, 24, 24);
  edtOrdemExp = new TEdit(this);
  edtOrdemExp->SetName("edtOrdemExp");
  edtOrdemExp->SetParent(pnlOrdemVenda);
  edtOrdemExp->SetText("");
  edtOrdemExp->SetBounds(118, 2, 70, 22);
  btnOrdemVenda = controles::Pesquisa(this, pnlOrdemVenda, "btnOrdemVenda", 190, 3);
  lblOrdemVenda_->SetBounds(218, 5, 180, 16);
  B_Contrato->OnClick = [this](TObject* s) { B_ContratoClick(s); };
  b_Matricula->OnClick = [this](TObject* s) { b_MatriculaClick(s); };
  btnOrdemVenda->OnClick = [this](TObject* s) { btnOrdemVendaClick(s); };
  edtOrdemExp->OnExit = [this](TObject* s) { edtOrdemExpExit(s); };
  auto f3 = [](TSpeedButton* b) {
    return [b](TObject*, Word& Key, TShiftState) {
      if (Key == VK_F3 && b->Enabled()) b->Click();
    };
  };
  DBEdit_Contrato->OnKeyDown = f3(B_Contrato);
  DBEdit_Documento->OnKeyDown = f3(b_Matricula);
  edtOrdemExp->OnKeyDown = f3(btnOrdemVenda);
  b_Vencimentos = new TSpeedButton(this);
  b_Vencimentos->SetName("b_Vencimentos");
  b_Vencimentos->SetParent(TabNotaEntrada);
  b_Vencimentos->SetCaption("&Vencimentos");
  b_Vencimentos->SetBounds(8, 404, 110, 24);
  b_Vencimentos->OnClick = [this](TObject* s) { b_VencimentosClick(s); };
  RG_Origem_->OnEnter = [this](TObject* s) { RG_OrigemEnter(s); };
  RG_Origem_->OnExit = [this](TObject* s) { RG_OrigemExit(s); };
  RG_Origem_->OnClick = [this](TObject* s) {
    // The bound group writes the chosen value; a choice set by code stops there.
    const std::string valor = OrigemEscolhida();
    if (!valor.empty() && Editando() && Txt("ORIGEM") != valor) Define("ORIGEM", valor);
    RG_OrigemChange(s);
    if (!origemPorCodigo_) RG_OrigemClick(s);
  };
}

void TF_Titulo_Pagar_Detalhe::MostraCamposOrigem(const std::string& valor) {
  const bool contrato = valor == "T" && Num("CONTRATO_CAMBIO") == 0;
  for (TControl* c : std::initializer_list<TControl*>{Label_Contrato, DBEdit_Contrato, B_Contrato})
    if (c) c->SetVisible(contrato);
  const bool matricula = valor == "C";
  for (TControl* c :
       std::initializer_list<TControl*>{Label_Documento, DBEdit_Documento, b_Matricula})
    c->SetVisible(matricula);
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemEnter(TObject*) {
  oldOrigem = RG_Origem_->ItemIndex();
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemChange(TObject*) {
  const std::string valor = OrigemEscolhida();
  const bool nota = valor == "M" || valor == "T" || valor == "A";
  Label32->SetVisible(nota);
  TabNotaEntrada->SetTabVisible(nota);
  MostraCamposOrigem(valor);
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemClick(TObject*) {
  const std::string valor = OrigemEscolhida();
  if (valor.empty()) return;
  const bool nota = valor == "M" || valor == "T" || valor == "A";
  TabNotaEntrada->SetTabVisible(nota);
  DBEdit20_->SetEnabled(!nota);
  if (valor == "M" && Editando() && Txt("ORIGEM") != "M") Define("ORIGEM", std::string("M"));
  if (Titulo().State() == data::dsEdit) {
    const bool replica = NumeroDe(LeConfiguracao("utiliza_replicacao_dados")) == 1;
    DBEdit20_->SetEnabled(!replica);
    DBEdit20_->SetReadOnly(replica);
    b_Empresa_->SetEnabled(!replica);
  }
  for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit2, DBEdit20_})
    c->SetColor(c->Enabled() ? clWindow : clBtnFace);
  AplicaLocalCobrancaUsuario();
  const int despesas = RG_Origem_->Items()->IndexOf("Outras Despesas");
  const bool temNotas = Q_NotaEntrada->Active() && !Q_NotaEntrada->IsEmpty();
  if (RG_Origem_->ItemIndex() < despesas || !temNotas) return;
  if (MessageDlg("As notas relacionadas ao título serão excluidas!\nConfirma a exclusão?",
                 mtWarning, {mbYes, mbNo}) == mrYes) {
    // Written with the title's save: leaving without saving keeps the link.
    if (!Editando()) Titulo().Edit();
    Define("SEQUENCIAL_NOTA_ENTRADA", rtl::Variant());
    removeNotas_ = true;
    Q_NotaEntrada->Close();
    return;
  }
  origemPorCodigo_ = true;
  try {
    RG_Origem_->SetItemIndex(oldOrigem);
  } catch (...) {
    origemPorCodigo_ = false;
    throw;
  }
  origemPorCodigo_ = false;
  if (RG_Origem_->CanFocus()) RG_Origem_->SetFocus();
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemExit(TObject*) {
  if (OrigemEscolhida() == "T" && Num("CONTRATO_CAMBIO") == 0) Foca(DBEdit_Contrato);
}

void TF_Titulo_Pagar_Detalhe::AplicaRemocaoNotas() {
  if (!removeNotas_) return;
  auto q = std::make_unique<data::TQuery>(&Database1());
  q->SetSQLText(
      "UPDATE ZELTA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL"
      " WHERE SEQUENCIAL_TITULO_PAGAR = :T");
  q->ParamByName("T")->SetValue(Campo("SEQUENCIAL_TITULO_PAGAR"));
  q->ExecSQL();
  q->SetSQLText("DELETE FROM ZELTA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_TITULO_PAGAR = :T");
  q->ParamByName("T")->SetValue(Campo("SEQUENCIAL_TITULO_PAGAR"));
  q->ExecSQL();
}

void TF_Titulo_Pagar_Detalhe::habilita_origem_previsao() {
  const std::string situacao = Txt("SITUACAO_APROVACAO");
  if (Titulo().State() != data::dsEdit || Txt("ORIGEM") != "P" ||
      (situacao != "N" && situacao != "V"))
    return;
  for (TWinControl* c :
       std::initializer_list<TWinControl*>{DBDateEdit2, DBDateEdit3, DBEdit7, DBEdit1, DBEdit15_}) {
    c->SetEnabled(true);
    c->SetColor(clWindow);
  }
  B_Especie->SetEnabled(true);
  for (TDBMemo* m : {DBMemo1}) {
    m->SetEnabled(true);
    m->SetReadOnly(false);
  }
  DBEdit_PagFor->SetEnabled(true);
  DBEdit_PagFor->SetReadOnly(false);
  for (TControl* b : std::initializer_list<TControl*>{b_adiciona, b_modifica, b_exclui})
    b->SetEnabled(true);
  RG_Origem_->SetEnabled(true);
  const int folha = RG_Origem_->Items()->IndexOf("Folha Pagamento");
  const bool academico = RG_Origem_->Items()->IndexOf("Acadêmico") >= 0;
  for (int i = 0; i < RG_Origem_->Items()->Count(); ++i) {
    if (academico && i == folha) continue;
    RG_Origem_->SetItemEnabled(i, i == 3);
  }
}

// ------------------------------------------------------------------------------ searches

void TF_Titulo_Pagar_Detalhe::PesquisaOrigem(TDBEdit* editor, const char* campo,
                                             const std::string& sql, const char* parametro,
                                             const char* campoParametro, int resultado) {
  Foca(editor);
  data::TParams params;
  params.CreateParam(data::ftFloat, parametro)->SetValue(Campo(campoParametro));
  const rtl::Variant v = Pesquisa5(this, sql, params, resultado, 1, 1);
  if (v.IsNull()) return;
  if (!Editando()) Titulo().Edit();
  // The enrolment is kept as text.
  Define(campo, std::string(campo) == "DOCUMENTO" ? rtl::Variant(v.AsString()) : v);
}

void TF_Titulo_Pagar_Detalhe::B_ContratoClick(TObject*) {
  PesquisaOrigem(
      DBEdit_Contrato, "ID_CONTRATO",
      "SELECT C.CODIGO_EMPRESA \"Empresa\", C.ID_CONTRATO \"Contrato\","
      " NVL(C.CODIGO_FORNECEDOR, T.CODIGO_FORNECEDOR_TIT) \"Fornecedor\", C.DATA \"Emissão\","
      " C.DATA_VENCIMENTO \"Vencimento\", C.VALOR \"Valor\""
      "  FROM ZELTA_FIN.CONTRATO C JOIN ZELTA_FIN.TIPO_CONTRATO T"
      "    ON T.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO"
      " WHERE T.TIPO IN ('FO', 'DP', 'CG')"
      "   AND (C.CODIGO_FORNECEDOR = :FORNECEDOR OR C.CODIGO_FORNECEDOR IS NULL)"
      " ORDER BY C.ID_CONTRATO",
      "FORNECEDOR", "CODIGO_FORNECEDOR", 2);
}

void TF_Titulo_Pagar_Detalhe::b_MatriculaClick(TObject*) {
  PesquisaOrigem(DBEdit_Documento, "DOCUMENTO",
                 "SELECT M.ID_MATRICULA \"Matricula\", M.ANO \"Ano\", P.ID_PESSOA \"Código\","
                 " P.NOME \"Aluno\", M.SITUACAO \"Situação\""
                 "  FROM ZELTA_ACAD.MATRICULA M JOIN ZELTA_ACAD.SERIE S ON S.ID_SERIE = M.ID_SERIE"
                 "  JOIN ZELTA_ACAD.CURSO C ON C.ID_CURSO = S.ID_CURSO"
                 "  LEFT JOIN ZELTA_ACAD.PESSOA P ON P.ID_PESSOA = M.ID_PESSOA_CONTRATANTE"
                 " WHERE C.CODIGO_EMPRESA = :EMPRESA"
                 " ORDER BY P.NOME, M.ANO",
                 "EMPRESA", "CODIGO_EMPRESA", 1);
}

void TF_Titulo_Pagar_Detalhe::btnOrdemVendaClick(TObject*) {
  Foca(edtOrdemExp);
  const rtl::Variant v =
      Pesquisa5(this,
                "SELECT O.DESCRICAO \"Descrição\", O.ID_ORDEM_VENDA \"Nº Orden de Venda\","
                " O.NUMERO_REFERENCIA_FRIGORIFICO \"N° Ref. Frigorífico\","
                " O.NUMERO_REFERENCIA_CLIENTE \"N° Ref. Cliente\" FROM ZELTA_VEN.ORDEM_VENDA O",
                2, 1, 1);
  if (v.IsNull()) return;
  edtOrdemExp->SetText(v.AsString());
  edtOrdemExpExit(edtOrdemExp);
}

void TF_Titulo_Pagar_Detalhe::edtOrdemExpExit(TObject*) {
  const std::string texto = rtl::Trim(edtOrdemExp->Text());
  std::string descricao;
  if (!texto.empty()) {
    try {
      const rtl::Variant d = BuscaValor("zelta_ven.ordem_venda", "Descricao", "id_ordem_Venda",
                                        rtl::StrToFloat(texto));
      if (!d.IsNull()) descricao = d.AsString();
    } catch (const rtl::EConvertError&) {
      // Not a number: no such order.
    }
  }
  lblOrdemVenda_->SetCaption(descricao);
}

// ------------------------------------------------------------------------------ due dates

void TF_Titulo_Pagar_Detalhe::b_VencimentosClick(TObject*) {
  if (!Q_NotaEntrada->Active() || Q_NotaEntrada->IsEmpty()) return;
  const double nota = NumeroDe(Q_NotaEntrada->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  if (nota < 1) return;
  auto* f = Create<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>(Application);
  struct Libera {
    TF_Titulo_Pagar_Vencimentos_Notas_Entrada* f;
    ~Libera() { f->Free(); }
  } libera{f};
  f->pb_Sequencial_Nota_Entrada = nota;
  f->ShowModal();
}
