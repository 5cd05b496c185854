#include "freight/U_Fretes_CTRC_Titulo.h"

#include <string>

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "frame/routines/U_ZELTA.h"
#include "freight/FretesCTRC.h"
#include "freight/U_Fretes_CTRC.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

TF_Fretes_CTRC_Titulo* F_Fretes_CTRC_Titulo = nullptr;

TRegraObjetoCusto RegraObjetoCusto(const rtl::Variant& possuiCentroCusto, long long objetos) {
  TRegraObjetoCusto r;
  const double centro = NumeroDe(possuiCentroCusto);
  if (possuiCentroCusto.IsNull() || TextoDe(possuiCentroCusto).empty() || centro == 0) {
    r.limpa = true;
    r.editavel = false;
  } else if (centro == 1 && objetos == 1) {
    r.assume = true;
    r.editavel = false;
  }
  return r;
}

namespace {

// The ledger account of a financial account in the company or a company it is a branch of;
// the company's own account first.
constexpr const char* kSqlContaContabil =
    "SELECT C.POSSUI_CENTRO_CUSTO,\n"
    "       (SELECT COUNT(*) FROM ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O\n"
    "         WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,\n"
    "       (SELECT CASE WHEN COUNT(*) = 1 THEN MIN(O.CODIGO_OBJETO_CUSTO) END\n"
    "          FROM ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O\n"
    "         WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) CODIGO_OBJETO_CUSTO,\n"
    "       C.CODIGO_CONTA_CONTABIL, C.CONTA,\n"
    "       (SELECT CASE WHEN COUNT(*) = 1 THEN MIN(OC.DESCRICAO) END\n"
    "          FROM ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O\n"
    "          JOIN ZELTA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
    "         WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) DESCRICAO\n"
    "  FROM ZELTA_FIS.CONTA_CONTABIL C\n"
    " WHERE C.CONTA = :codigo_empenho\n"
    "   AND (C.CODIGO_EMPRESA = :codigo_empresa\n"
    "        OR C.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM ZELTA_FIS.FILIAL FI\n"
    "                                 WHERE FI.CODIGO_EMPRESA_FILIAL = :codigo_empresa2))\n"
    " ORDER BY DECODE(C.CODIGO_EMPRESA, :codigo_empresa, 0, 1), C.CODIGO_CONTA_CONTABIL";

// A leaf ledger account of the company or of a company it is a branch of (parameter E).
constexpr const char* kContaFolha =
    "EXISTS (SELECT 1 FROM ZELTA_FIS.CONTA_CONTABIL C\n"
    "         WHERE C.CONTA = EMPENHO.CODIGO_EMPENHO\n"
    "           AND (C.CODIGO_EMPRESA = :E OR C.CODIGO_EMPRESA IN\n"
    "                (SELECT FI.CODIGO_EMPRESA FROM ZELTA_FIS.FILIAL FI\n"
    "                  WHERE FI.CODIGO_EMPRESA_FILIAL = :E))\n"
    "           AND ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0)";

std::string Inteiro(const rtl::Variant& v) {
  return std::to_string(static_cast<long long>(NumeroDe(v)));
}

// A code typed in a field; null when it is no whole number.
rtl::Variant Codigo(const std::string& texto) {
  const std::string t = rtl::Trim(texto);
  double v = 0;
  try {
    v = rtl::StrToFloat(t);
  } catch (const rtl::Exception&) {
    return rtl::Variant();
  }
  return rtl::Variant(v);
}

}  // namespace

TF_Fretes_CTRC_Titulo::TF_Fretes_CTRC_Titulo(TF_Fretes_CTRC_Lista* lista,
                                             const TCondicoesTitulo& condicoes)
    : TFilter(lista), lista_(lista), condicoes_(condicoes) {
  F_Fretes_CTRC_Titulo = this;
  SetName("F_Fretes_CTRC_Titulo");
  SetCaption("Informações para o Título");
  SetPosition(poScreenCenter);
  SetBorderStyle(bsDialog);
  SetBounds(0, 0, 560, 399);
  B_OK->SetHint("Confirma os dados do título");
  B_Cancela->SetHint("Cancela a impressão");

  auto painel = [this](const char* nome) {
    auto* p = new TPanel(this);
    p->SetName(nome);
    p->SetParent(this);
    p->SetAlign(alTop);
    p->SetHeight(160);
    p->SetBevelOuter(bvNone);
    p->SetCaption("");
    return p;
  };
  auto grupo = [this](TPanel* p, const char* nome, const char* texto) {
    auto* g = new TGroupBox(this);
    g->SetName(nome);
    g->SetParent(p);
    g->SetCaption(texto);
    g->SetBounds(8, 4, 536, 152);
    return g;
  };
  auto descricao = [this](TWinControl* pai, const char* nome, int x, int y) {
    TLabel* l = controles::Rotulo(this, pai, nome, "", x, y + 3, 300);
    return l;
  };
  Panel1 = painel("Panel1");
  GroupBox1 = grupo(Panel1, "GroupBox1", "Título a Pagar");
  controles::Rotulo(this, GroupBox1, "Label1", "Objeto de Custo", 10, 24, 110);
  Edit1 = controles::Campo(this, GroupBox1, "Edit1", 124, 21, 80);
  SpeedButton17 = controles::Pesquisa(this, GroupBox1, "SpeedButton17", 206, 21);
  Label2 = descricao(GroupBox1, "Label2", 236, 21);
  controles::Rotulo(this, GroupBox1, "Label12", "Conta Contábil", 10, 52, 110);
  Edit5 = controles::Campo(this, GroupBox1, "Edit5", 124, 49, 80);
  SpeedButton4 = controles::Pesquisa(this, GroupBox1, "SpeedButton4", 206, 49);
  Label13 = descricao(GroupBox1, "Label13", 236, 49);
  Label_Vencimento_Pagar =
      controles::Rotulo(this, GroupBox1, "Label_Vencimento_Pagar", "Vencimento", 10, 80, 110);
  Vencimento_Pagar = new TcxDateEdit(this);
  Vencimento_Pagar->SetName("Vencimento_Pagar");
  Vencimento_Pagar->SetParent(GroupBox1);
  Vencimento_Pagar->SetBounds(124, 77, 110, 22);
  controles::Rotulo(this, GroupBox1, "Label3", "Observação", 10, 108, 110);
  Memo1 = new TMemo(this);
  Memo1->SetName("Memo1");
  Memo1->SetParent(GroupBox1);
  Memo1->SetBounds(124, 105, 400, 40);
  Memo1->SetMaxLength(1024);

  Panel2 = painel("Panel2");
  Panel2->SetTop(Panel1->Top() + Panel1->Height());
  GroupBox2 = grupo(Panel2, "GroupBox2", "Título a Receber");
  controles::Rotulo(this, GroupBox2, "Label5", "Objeto de Custo", 10, 24, 110);
  Edit2 = controles::Campo(this, GroupBox2, "Edit2", 124, 21, 80);
  SpeedButton1 = controles::Pesquisa(this, GroupBox2, "SpeedButton1", 206, 21);
  Label4 = descricao(GroupBox2, "Label4", 236, 21);
  controles::Rotulo(this, GroupBox2, "Label7", "Espécie Cobrança", 10, 52, 110);
  Edit3 = controles::Campo(this, GroupBox2, "Edit3", 124, 49, 80);
  SpeedButton2 = controles::Pesquisa(this, GroupBox2, "SpeedButton2", 206, 49);
  Label6 = descricao(GroupBox2, "Label6", 236, 49);
  controles::Rotulo(this, GroupBox2, "Label8", "Vencimento", 10, 80, 110);
  Vencimento_Receber = new TcxDateEdit(this);
  Vencimento_Receber->SetName("Vencimento_Receber");
  Vencimento_Receber->SetParent(GroupBox2);
  Vencimento_Receber->SetBounds(124, 77, 110, 22);
  Label_Conta_Receber = controles::Rotulo(this, GroupBox2, "Label9", "Empenho", 246, 80, 100);
  Edit4 = controles::Campo(this, GroupBox2, "Edit4", 340, 77, 80);
  SpeedButton3 = controles::Pesquisa(this, GroupBox2, "SpeedButton3", 422, 77);
  Label10 = controles::Rotulo(this, GroupBox2, "Label10", "", 124, 101, 400);
  controles::Rotulo(this, GroupBox2, "Label11", "Observação", 10, 120, 110);
  Memo2 = new TMemo(this);
  Memo2->SetName("Memo2");
  Memo2->SetParent(GroupBox2);
  Memo2->SetBounds(124, 117, 400, 30);
  Memo2->SetMaxLength(1024);

  auto consulta = [this](const char* nome, const char* sql) {
    auto* q = Own<data::TQuery>(this, nome, "TQuery", &Database1());
    q->SetSQLText(sql);
    return q;
  };
  Q_Parametro_Receber = consulta(
      "Q_Parametro_Receber",
      "SELECT OBJETO_CUSTO_RECEBER_FRETE, ESPECIE_COBRANCA_FRETE, EMPENHO_RECEBER_DE_FRETE,\n"
      "       EMPENHO_RECEBER_FE_FRETE, EMPENHO_FRETE\n"
      "  FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_FreteCTRC = consulta(
      "Q_FreteCTRC",
      "SELECT ER.CODIGO_REGIAO_UF REGIAO_UF_REMETENTE, ED.CODIGO_REGIAO_UF REGIAO_UF_DESTINATARIO\n"
      "  FROM ZELTA_PEC.FRETE_CTRC F\n"
      "  JOIN ZELTA_VEN.ENTIDADE R ON R.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE\n"
      "  JOIN ZELTA_VEN.ENTIDADE D ON D.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO\n"
      "  JOIN ZELTA_MAT.ESTADO ER ON ER.UF = R.UF\n"
      "  JOIN ZELTA_MAT.ESTADO ED ON ED.UF = NVL(F.UF_DESTINATARIO, D.UF)\n"
      " WHERE F.ID_FRETE_CTRC = :p_id_frete_ctrc\n"
      "   AND ER.CODIGO_REGIAO_UF IS NOT NULL AND ED.CODIGO_REGIAO_UF IS NOT NULL");
  Q_NaturezaCarga =
      consulta("Q_NaturezaCarga",
               "SELECT INCLUI_TITULO_PAGAR, CODIGO_EMPENHO_PAGAR, CODIGO_EMPENHO_RECEBER,\n"
               "       OBJETO_CUSTO_PAGAR, OBJETO_CUSTO_RECEBER\n"
               "  FROM ZELTA_PEC.NATUREZA_CARGA WHERE ID_NATUREZA_CARGA = :ID_NATUREZA_CARGA");
  Q_ContaContabil = consulta("Q_ContaContabil", kSqlContaContabil);

  Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
  Edit2->OnExit = [this](TObject* s) { Edit2Exit(s); };
  Edit3->OnExit = [this](TObject* s) { Edit3Exit(s); };
  Edit4->OnExit = [this](TObject* s) { Edit4Exit(s); };
  Edit5->OnExit = [this](TObject* s) { Edit5Exit(s); };
  Vencimento_Pagar->OnExit = [this](TObject*) { VencimentoExit(Vencimento_Pagar); };
  Vencimento_Receber->OnExit = [this](TObject*) { VencimentoExit(Vencimento_Receber); };
  SpeedButton17->OnClick = [this](TObject*) { PesquisaObjetoCusto(Edit1, Edit5, "P"); };
  SpeedButton1->OnClick = [this](TObject*) { PesquisaObjetoCusto(Edit2, Edit4, "R"); };
  SpeedButton2->OnClick = [this](TObject*) {
    Pesquisa(Edit3,
             "SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\"\n"
             "  FROM ZELTA_FIN.ESPECIE_COBRANCA",
             1, 2);
  };
  SpeedButton3->OnClick = [this](TObject*) { PesquisaConta(Edit4); };
  SpeedButton4->OnClick = [this](TObject*) { PesquisaConta(Edit5); };
  for (auto [e, b] : {std::pair{Edit1, SpeedButton17},
                      {Edit2, SpeedButton1},
                      {Edit3, SpeedButton2},
                      {Edit4, SpeedButton3},
                      {Edit5, SpeedButton4}})
    e->OnKeyDown = [b](TObject*, Word& Key, TShiftState) {
      if (Key == VK_F3 && b->Enabled()) b->Click();
    };
  OnShow = [this](TObject* s) { FormShow(s); };
}

rtl::Variant TF_Fretes_CTRC_Titulo::Natureza(const char* coluna) const {
  if (!Q_NaturezaCarga->Active() || Q_NaturezaCarga->IsEmpty()) return rtl::Variant();
  return Q_NaturezaCarga->FieldByName(coluna)->Value();
}

int TF_Fretes_CTRC_Titulo::IncluiTituloPagar() const {
  return static_cast<int>(NumeroDe(Natureza("INCLUI_TITULO_PAGAR")));
}

void TF_Fretes_CTRC_Titulo::Trava(TEdit* e, TSpeedButton* b, bool travado) {
  e->SetEnabled(!travado);
  e->SetColor(travado ? clMenu : clWindow);
  b->SetEnabled(!travado);
}

void TF_Fretes_CTRC_Titulo::FormShow(TObject*) {
  plano_contas_unificado = static_cast<int>(NumeroDe(LeConfiguracao("PLANO_CONTAS_UNIFICADO")));
  Label_Conta_Receber->SetCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");

  data::TDataSet& fretes = *lista_->Q_Fretes;
  Q_Parametro_Receber->Close();
  Q_Parametro_Receber->ParamByName("CODIGO_EMPRESA")->SetValue(lista_->Empresa());
  Q_Parametro_Receber->Open();
  if (!Q_Parametro_Receber->IsEmpty()) {
    auto p = [this](const char* c) {
      return TextoDe(Q_Parametro_Receber->FieldByName(c)->Value());
    };
    Edit2->SetText(p("OBJETO_CUSTO_RECEBER_FRETE"));
    Edit3->SetText(p("ESPECIE_COBRANCA_FRETE"));
    Vencimento_Receber->SetDate(lista_->vencimento_receber);
    Edit5->SetText(p("EMPENHO_FRETE"));
    Q_FreteCTRC->Close();
    Q_FreteCTRC->ParamByName("p_id_frete_ctrc")
        ->SetValue(fretes.FieldByName("ID_FRETE_CTRC")->Value());
    Q_FreteCTRC->Open();
    if (!Q_FreteCTRC->IsEmpty())
      Edit4->SetText(TextoDe(Q_FreteCTRC->FieldByName("REGIAO_UF_REMETENTE")->Value()) == "DE"
                         ? p("EMPENHO_RECEBER_DE_FRETE")
                         : p("EMPENHO_RECEBER_FE_FRETE"));
  }

  Q_NaturezaCarga->Close();
  Q_NaturezaCarga->ParamByName("ID_NATUREZA_CARGA")
      ->SetValue(fretes.FieldByName("ID_NATUREZA_CARGA")->Value());
  Q_NaturezaCarga->Open();
  for (auto [coluna, e, b] : {std::tuple{"CODIGO_EMPENHO_PAGAR", Edit5, SpeedButton4},
                              {"OBJETO_CUSTO_PAGAR", Edit1, SpeedButton17},
                              {"CODIGO_EMPENHO_RECEBER", Edit4, SpeedButton3},
                              {"OBJETO_CUSTO_RECEBER", Edit2, SpeedButton1}}) {
    const rtl::Variant v = Natureza(coluna);
    if (!v.IsNull()) e->SetText(Inteiro(v));
    Trava(e, b, !v.IsNull());
  }

  Edit1Exit(Edit1);
  Edit2Exit(Edit2);
  Edit3Exit(Edit3);
  Edit4Exit(Edit4);
  Edit5Exit(Edit5);

  if (condicoes_.gerar_titulo || condicoes_.coligada) {
    Panel1->SetVisible(IncluiTituloPagar() == 1);
    SetHeight(IncluiTituloPagar() == 1 ? 399 : 242);
    const bool titulos = condicoes_.gerar_titulo;
    Panel2->SetVisible(titulos);
    Label_Vencimento_Pagar->SetVisible(titulos);
    Vencimento_Pagar->SetVisible(titulos);
    if (titulos) {
      Vencimento_Pagar->SetDate(lista_->vencimento_pagar);
      GroupBox1->SetCaption("Título a Pagar");
    } else {
      GroupBox1->SetCaption("Nota de Entrada");
      SetHeight(242);
    }
  }
  if (condicoes_.terceiros) {
    Panel1->SetVisible(false);
    Panel2->SetVisible(true);
    SetHeight(239);
  }
}

void TF_Fretes_CTRC_Titulo::ObjetoCustoExit(TEdit* e, TLabel* l) {
  if (rtl::Trim(e->Text()).empty()) return;
  const rtl::Variant codigo = Codigo(e->Text());
  const rtl::Variant d = codigo.IsNull() ? rtl::Variant()
                                         : BuscaValor("ZELTA_GER.OBJETO_CUSTO", "DESCRICAO",
                                                      "CODIGO_OBJETO_CUSTO", codigo);
  if (d.IsNull()) {
    e->SetText("");
    l->SetCaption("");
    return;
  }
  l->SetCaption(TextoDe(d));
}

void TF_Fretes_CTRC_Titulo::Edit1Exit(TObject*) {
  ObjetoCustoExit(Edit1, Label2);
}
void TF_Fretes_CTRC_Titulo::Edit2Exit(TObject*) {
  ObjetoCustoExit(Edit2, Label4);
}

void TF_Fretes_CTRC_Titulo::Edit3Exit(TObject*) {
  if (rtl::Trim(Edit3->Text()).empty()) return;
  const rtl::Variant codigo = Codigo(Edit3->Text());
  const rtl::Variant d = codigo.IsNull() ? rtl::Variant()
                                         : BuscaValor("ZELTA_FIN.ESPECIE_COBRANCA", "DESCRICAO",
                                                      "ID_ESPECIE_COBRANCA", codigo);
  if (d.IsNull()) {
    Edit3->SetText("");
    Label6->SetCaption("");
    return;
  }
  Label6->SetCaption(TextoDe(d));
}

void TF_Fretes_CTRC_Titulo::ContaExit(TEdit* e, TLabel* l, const std::string& tipo) {
  if (rtl::Trim(e->Text()).empty()) return;
  const rtl::Variant codigo = Codigo(e->Text());
  const rtl::Variant d =
      codigo.IsNull() ? rtl::Variant()
                      : BuscaValor("ZELTA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", codigo);
  if (d.IsNull()) {
    e->SetText("");
    l->SetCaption("");
    return;
  }
  l->SetCaption(TextoDe(d));
  if (plano_contas_unificado != 0) verifica_conta_contabil(NumeroDe(codigo), tipo);
  const std::string sql =
      std::string(
          "SELECT EMPENHO.ATIVO, EMPENHO.TIPO_EMPENHO_FINANCEIRO FROM ZELTA_GER.EMPENHO\n"
          " WHERE EMPENHO.CODIGO_EMPENHO = :C") +
      (plano_contas_unificado != 0 ? std::string("\n   AND ") + kContaFolha : std::string());
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  q.ParamByName("C")->SetValue(codigo);
  if (plano_contas_unificado != 0) q.ParamByName("E")->SetValue(lista_->Empresa());
  q.Open();
  const bool linha = !q.IsEmpty();
  const bool unificado = plano_contas_unificado != 0;
  auto volta = [e] {
    if (e->CanFocus()) e->SetFocus();
  };
  if (!linha || NumeroDe(q.FieldByName("ATIVO")->Value()) == 0) {
    MessageDlg(unificado ? "Conta Contábil Desativada!!" : "Empenho Desativado!!", mtWarning,
               {mbOK});
    volta();
  }
  if (!linha || NumeroDe(q.FieldByName("TIPO_EMPENHO_FINANCEIRO")->Value()) == 0) {
    MessageDlg(unificado ? "Conta Contábil não ativada para Financeiro!!"
                         : "Empenho não ativado para Financeiro!!",
               mtWarning, {mbOK});
    volta();
  }
}

void TF_Fretes_CTRC_Titulo::Edit4Exit(TObject*) {
  ContaExit(Edit4, Label10, "R");
}
void TF_Fretes_CTRC_Titulo::Edit5Exit(TObject*) {
  ContaExit(Edit5, Label13, "P");
}

void TF_Fretes_CTRC_Titulo::verifica_conta_contabil(double codigo_empenho,
                                                    const std::string& tipo) {
  Q_ContaContabil->Close();
  Q_ContaContabil->ParamByName("codigo_empenho")->SetValue(rtl::Variant(codigo_empenho));
  Q_ContaContabil->ParamByName("codigo_empresa")->SetValue(lista_->Empresa());
  Q_ContaContabil->ParamByName("codigo_empresa2")->SetValue(lista_->Empresa());
  Q_ContaContabil->Open();
  const bool pagar = tipo == "P";
  if (!Natureza(pagar ? "OBJETO_CUSTO_PAGAR" : "OBJETO_CUSTO_RECEBER").IsNull()) return;
  TEdit* e = pagar ? Edit1 : Edit2;
  TLabel* l = pagar ? Label2 : Label4;
  TSpeedButton* b = pagar ? SpeedButton17 : SpeedButton1;
  const bool linha = !Q_ContaContabil->IsEmpty();
  auto campo = [&](const char* c) {
    return linha ? Q_ContaContabil->FieldByName(c)->Value() : rtl::Variant();
  };
  const TRegraObjetoCusto r = RegraObjetoCusto(
      campo("POSSUI_CENTRO_CUSTO"), static_cast<long long>(NumeroDe(campo("POSSUI_OBJETO_CUSTO"))));
  if (r.assume) {
    e->SetText(Inteiro(campo("CODIGO_OBJETO_CUSTO")));
    l->SetCaption(TextoDe(campo("DESCRICAO")));
  }
  if (r.limpa) {
    e->SetText("");
    l->SetCaption("");
  }
  e->SetReadOnly(!r.editavel);
  b->SetEnabled(r.editavel);
}

void TF_Fretes_CTRC_Titulo::VencimentoExit(TcxDateEdit* data) {
  if (DataServidor().Value > data->Date().Value) {
    MessageDlg("Data Inválida para o Vencimento", mtInformation, {mbOK});
    if (data->CanFocus()) data->SetFocus();
  }
}

void TF_Fretes_CTRC_Titulo::Pesquisa(TEdit* e, const std::string& sql, int resultado, int campo) {
  const rtl::Variant v = PesquisaGlobal2(this, sql, resultado, campo, 2);  // "Iniciado"
  if (v.IsNull()) return;
  e->SetText(TextoDe(v));
  if (e->OnExit) e->OnExit(e);
}

void TF_Fretes_CTRC_Titulo::PesquisaObjetoCusto(TEdit* e, TEdit* conta, const std::string& tipo) {
  std::string sql =
      "SELECT O.CODIGO_OBJETO_CUSTO \"Código\", O.DESCRICAO \"Descrição\"\n"
      "  FROM ZELTA_GER.OBJETO_CUSTO O\n"
      " WHERE O.ATIVO = 1";
  // In the unified chart an account with several cost objects offers only those; without an
  // account there is nothing to narrow by, so every active cost object is offered.
  const rtl::Variant c = Codigo(conta->Text());
  if (plano_contas_unificado == 1 && !c.IsNull()) {
    verifica_conta_contabil(NumeroDe(c), tipo);
    if (!Q_ContaContabil->IsEmpty() &&
        NumeroDe(Q_ContaContabil->FieldByName("POSSUI_OBJETO_CUSTO")->Value()) > 1)
      sql +=
          "\n   AND O.CODIGO_OBJETO_CUSTO IN (SELECT X.CODIGO_OBJETO_CUSTO\n"
          "         FROM ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
          "         JOIN ZELTA_FIS.CONTA_CONTABIL CC\n"
          "           ON CC.CODIGO_CONTA_CONTABIL = X.CODIGO_CONTA_CONTABIL\n"
          "        WHERE CC.CODIGO_CONTA_CONTABIL = " +
          Inteiro(Q_ContaContabil->FieldByName("CODIGO_CONTA_CONTABIL")->Value()) +
          "\n          AND CC.CONTA = " + Inteiro(c) + ")";
  }
  if (!e->Enabled() || e->ReadOnly()) return;
  Pesquisa(e, sql, 1, 2);
}

void TF_Fretes_CTRC_Titulo::PesquisaConta(TEdit* e) {
  std::string sql =
      "SELECT EMPENHO.DESCRICAO \"Descrição\", EMPENHO.CODIGO_EMPENHO \"Código\"\n"
      "  FROM ZELTA_GER.EMPENHO\n"
      "  JOIN ZELTA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = EMPENHO.CODIGO_GRUPO_EMPENHO\n"
      " WHERE G.TIPO IN ('R', 'I') AND EMPENHO.ATIVO = 1\n"
      "   AND EMPENHO.TIPO_EMPENHO_FINANCEIRO = 1";
  if (plano_contas_unificado == 1) {
    std::string folha = kContaFolha;
    const std::string empresa = Inteiro(lista_->Empresa());
    for (std::size_t p; (p = folha.find(":E")) != std::string::npos;) folha.replace(p, 2, empresa);
    sql += "\n   AND " + folha;
  }
  sql += "\n ORDER BY 2";
  Pesquisa(e, sql, 2, 1);
}

void TF_Fretes_CTRC_Titulo::B_OKClick(TObject* Sender) {
  TF_Fretes_CTRC_Lista& l = *lista_;
  l.objeto_custo = Edit1->Text();
  l.empenho_pagar = Edit5->Text();
  l.vencimento_pagar = Vencimento_Pagar->Date();
  l.observacao = Memo1->Text();
  l.objeto_custo_receber = Edit2->Text();
  l.especie_cobranca_receber = Edit3->Text();
  l.vencimento_receber = Vencimento_Receber->Date();
  l.empenho_receber = Edit4->Text();
  l.observacao_receber = Memo2->Text();
  TFilter::B_OKClick(Sender);
  SetModalResult(mrOk);
}

void TF_Fretes_CTRC_Titulo::B_CancelaClick(TObject* Sender) {
  TFilter::B_CancelaClick(Sender);
  SetModalResult(mrCancel);
}
