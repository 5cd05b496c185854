#include "billing/detail/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"

#include "billing/detail/ComponentesJanela.h"
#include "frame/routines/Consulta.h"
#include "billing/detail/PagamentoFrete.h"
#include "billing/detail/U_Faturamento_Detalhe_RomaneioCompPagFrete.h"
#include "billing/detail/U_Faturamento_Detalhe_RomaneioInfoPagPrazo.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Mensagens.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Vcl.h"

using namespace vcl;

namespace {

using janela::Cria;
using janela::Erro;

bool Editando(const data::TDataSet* ds) {
  return ds && ds->Editing();
}

double Numero(const data::TField* f) {
  return !f || f->IsNull() ? 0 : f->AsFloat();
}

}  // namespace

TF_Faturamento_Detalhe_RomaneioPagamentoFrete::TF_Faturamento_Detalhe_RomaneioPagamentoFrete(
    TComponent* AOwner, data::TDataSource* fonte)
    : TF_DetailGrid5(AOwner) {
  SetName("F_Faturamento_Detalhe_RomaneioPagamentoFrete");
  SetCaption("Detalhes Pagamento de Frete");
  SetClientWidth(760);
  SetClientHeight(560);
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  auto query = [this](const char* nome) {
    auto* q = Own<data::TQuery>(this, nome, "TQuery");
    q->SetName(nome);
    q->SetDatabase(&Database1());
    return q;
  };
  auto fonteDe = [this](const char* nome, data::TDataSet* ds) {
    auto* f = Own<data::TDataSource>(this, nome, "TDataSource");
    f->SetDataSet(ds);
    return f;
  };
  Q_TipoPagamento = query("Q_TipoPagamento");
  Q_TipoPagamento->SetSQLText(
      "SELECT CODIGO, DESCRICAO FROM ZELTA_FIS.V_TIPO_PAGAMENTO_FRETE ORDER BY CODIGO");
  Q_ComponentesPagFrete = query("Q_ComponentesPagFrete");
  UPD_ComponentesPagFrete = Own<data::TUpdateSQL>(this, "UPD_ComponentesPagFrete", "TUpdateSQL");
  PreparaComponentesPagFrete(*Q_ComponentesPagFrete, *UPD_ComponentesPagFrete);
  Q_InformacoesPagPrazo = query("Q_InformacoesPagPrazo");
  UPD_InformacoesPagPrazo = Own<data::TUpdateSQL>(this, "UPD_InformacoesPagPrazo", "TUpdateSQL");
  PreparaInformacoesPagPrazo(*Q_InformacoesPagPrazo, *UPD_InformacoesPagPrazo);
  Q_ComponentesPagFrete->AfterOpen = [](data::TDataSet& ds) {
    ds.FieldByName("VALOR_COMPONENTE")->SetDisplayFormat(",0.00");
  };
  Q_InformacoesPagPrazo->AfterOpen = [](data::TDataSet& ds) {
    ds.FieldByName("VALOR_PARCELA")->SetDisplayFormat(",0.00");
    ds.FieldByName("DATA_VENCIMENTO")->SetDisplayFormat("dd/mm/yyyy");
  };

  auto* dados = Cria<TPanel>(this, this, "pnlPagamento");
  dados->SetAlign(alTop);
  dados->SetHeight(260);
  dados->SetCaption("");
  auto rotulo = [&](const char* nome, const char* texto, int x, int y, int largura = 150) {
    auto* l = Cria<TLabel>(this, dados, nome);
    l->SetCaption(texto);
    l->SetBounds(x, y, largura, 18);
    return l;
  };
  auto edit = [&](const char* nome, const char* campo, int x, int y, int largura) {
    auto* e = Cria<TDBEdit>(this, dados, nome);
    e->SetDataSource(fonte);
    e->SetDataField(campo);
    e->SetBounds(x, y, largura, 24);
    return e;
  };
  auto busca = [&](const char* nome, int x, int y) {
    auto* b = Cria<TSpeedButton>(this, dados, nome);
    b->SetCaption("...");
    b->SetHint("Pesquisar (F3)");
    b->SetShowHint(true);
    b->SetBounds(x, y, 26, 24);
    return b;
  };
  rotulo("lblResponsavelTitulo", "Responsável Pagamento", 12, 14);
  DBEResponsavel = edit("DBEResponsavel", "ID_RESPONSAVEL_PAGAMENTO", 170, 10, 90);
  B_Entidade = busca("B_Entidade", 262, 10);
  lblResponsavel = rotulo("lblResponsavel", "", 296, 14, 440);
  rotulo("lblTipoPagamento", "Tipo do Pagamento", 12, 46);
  DBLK_TipoPagamento = Cria<TDBLookupComboBox>(this, dados, "DBLK_TipoPagamento");
  DBLK_TipoPagamento->SetDataSource(fonte);
  DBLK_TipoPagamento->SetDataField("TIPO_PAGAMENTO");
  DBLK_TipoPagamento->SetListSource(fonteDe("DS_TipoPagamento", Q_TipoPagamento));
  DBLK_TipoPagamento->KeyField = "CODIGO";
  DBLK_TipoPagamento->ListField = "DESCRICAO";
  DBLK_TipoPagamento->SetBounds(170, 42, 200, 24);
  rotulo("lblValorTotal", "Valor Total do Frete", 390, 46, 140);
  DBEValorTotal = edit("DBEValorTotal", "VALOR_TOTAL_FRETE", 540, 42, 120);
  rotulo("lblCNPJ", "CNPJ da IPEF", 12, 78);
  DBECNPJ = edit("DBECNPJ", "CNPJ_EPEF", 170, 74, 160);
  rotulo("lblChavePix", "Chave PIX", 390, 78, 140);
  DBEChavePix = edit("DBEChavePix", "CHAVE_PIX", 540, 74, 200);
  rotulo("lblBancoTitulo", "Banco", 12, 110);
  DBEBanco = edit("DBEBanco", "CODIGO_BANCO", 170, 106, 70);
  B_Banco = busca("B_Banco", 242, 106);
  lblBanco = rotulo("lblBanco", "", 276, 110, 200);
  rotulo("lblAgencia", "Agencia", 480, 110, 60);
  DBEAgencia = edit("DBEAgencia", "AGENCIA", 540, 106, 100);
  rotulo("lblDigito", "Digito", 650, 110, 44);
  DBEDigito = edit("DBEDigito", "DIGITO_AGENCIA", 700, 106, 40);
  rotulo("lblValorContrato", "Valor Contrato", 12, 142);
  DBEValorContrato = edit("DBEValorContrato", "VALOR_CONTRATO", 170, 138, 120);
  rotulo("lblValorAdiantamento", "Valor Adiantamento", 390, 142, 140);
  DBEVALORADIANTAMENTO = edit("DBEVALORADIANTAMENTO", "VALOR_ADIANTAMENTO", 540, 138, 120);
  auto marca = [&](const char* nome, const char* texto, const char* campo, int x, int y) {
    auto* c = Cria<TDBCheckBox>(this, dados, nome);
    c->SetDataSource(fonte);
    c->SetDataField(campo);
    c->SetCaption(texto);
    c->ValueChecked = "1";
    c->ValueUnchecked = "0";
    c->SetBounds(x, y, 340, 22);
    return c;
  };
  cbAltoDesempenho = marca("cbAltoDesempenho", "Operação de Transporte de Alto Desempenho",
                           "TRANSPORTE_ALTO_DESEMPENHO", 12, 174);
  cbAnteciparAdiantamento = marca("cbAnteciparAdiantamento", "Permite antecipar o Adiantamento",
                                  "PERMITE_ANTECIPAR_ADIANTAMENTO", 12, 200);
  rgAntecipacaoParcela = Cria<TDBRadioGroup>(this, dados, "rgAntecipacaoParcela");
  rgAntecipacaoParcela->SetCaption("Antecipação Parcela");
  rgAntecipacaoParcela->SetDataSource(fonte);
  rgAntecipacaoParcela->SetDataField("ANTECIPACAO_PARCELA");
  for (const char* t : {"Não permite antecipar ", "Permite antecipar as parcelas",
                        "Permite antecipar as parcelas mediante confirmação"})
    rgAntecipacaoParcela->Items()->Add(t);
  for (const char* v : {"0", "1", "2"}) rgAntecipacaoParcela->Values.Add(v);
  rgAntecipacaoParcela->SetBounds(390, 168, 360, 86);

  pgcDetalhes = Cria<TPageControl>(this, this, "pgcDetalhes");
  pgcDetalhes->SetAlign(alClient);
  auto pagina = [this](const char* nome, const char* texto) {
    auto* t = Cria<TTabSheet>(this, pgcDetalhes, nome);
    t->SetPageControl(pgcDetalhes);
    t->SetCaption(texto);
    return t;
  };
  TBS_Componentes = pagina("TBS_Componentes", "Componentes do Pagamento do Frete");
  TBS_PagamentoPrazo = pagina("TBS_PagamentoPrazo", "Informações do Pagamento a Prazo");
  auto grade = [this, &fonteDe](TTabSheet* t, const char* nome, data::TQuery* q,
                                TcxGridDBTableView*& view) {
    auto* botoes = Cria<TPanel>(this, t, std::string("pnl") + nome);
    botoes->SetAlign(alRight);
    botoes->SetWidth(110);
    botoes->SetCaption("");
    auto* g = Cria<TcxGrid>(this, t, nome);
    g->SetAlign(alClient);
    view = new TcxGridDBTableView(this);
    view->SetName(std::string(nome) + "View");
    g->SetActiveView(view);
    view->SetDataSource(fonteDe((std::string("DS_") + nome).c_str(), q));
    view->Editing = false;
    return std::make_pair(g, botoes);
  };
  auto coluna = [](TcxGridDBTableView* v, const char* campo, const char* titulo, int largura) {
    TcxGridDBColumn* c = v->CreateColumn();
    c->SetName(std::string("col") + campo);
    c->FieldName = campo;
    c->Caption = titulo;
    c->Width = largura;
    c->Editing = false;
    return c;
  };
  auto botao = [this](TPanel* p, const char* nome, const char* texto, int y) {
    auto* b = Cria<TButton>(this, p, nome);
    b->SetCaption(texto);
    b->SetBounds(8, y, 94, 28);
    return b;
  };
  auto [gc, bc] = grade(TBS_Componentes, "grdComponentes", Q_ComponentesPagFrete, grdComponentesView);
  grdComponentes = gc;
  coluna(grdComponentesView, "DESC_TIPO_COMPONENTE", "Tipo", 360);
  coluna(grdComponentesView, "VALOR_COMPONENTE", "Valor", 140)->Alignment = taRightJustify;
  B_AddCompPag = botao(bc, "B_AddCompPag", "Incluir", 8);
  B_ModCompPag = botao(bc, "B_ModCompPag", "Alterar", 42);
  B_ExcluiCompPag = botao(bc, "B_ExcluiCompPag", "Excluir", 76);
  auto [gp, bp] = grade(TBS_PagamentoPrazo, "grdPrazo", Q_InformacoesPagPrazo, grdPrazoView);
  grdPrazo = gp;
  coluna(grdPrazoView, "DATA_VENCIMENTO", "Data Vencimento", 160);
  coluna(grdPrazoView, "VALOR_PARCELA", "Valor Parcela", 140)->Alignment = taRightJustify;
  B_AddInfoPrazo = botao(bp, "B_AddInfoPrazo", "Incluir", 8);
  B_ModPagPrazo = botao(bp, "B_ModPagPrazo", "Alterar", 42);
  B_ExcluiPagPrazo = botao(bp, "B_ExcluiPagPrazo", "Excluir", 76);

  B_AddCompPag->OnClick = [this](TObject* s) { B_AddCompPagClick(s); };
  B_ModCompPag->OnClick = [this](TObject* s) { B_ModCompPagClick(s); };
  B_ExcluiCompPag->OnClick = [this](TObject* s) { B_ExcluiCompPagClick(s); };
  B_AddInfoPrazo->OnClick = [this](TObject* s) { B_AddInfoPrazoClick(s); };
  B_ModPagPrazo->OnClick = [this](TObject* s) { B_ModPagPrazoClick(s); };
  B_ExcluiPagPrazo->OnClick = [this](TObject* s) { B_ExcluiPagPrazoClick(s); };
  grdComponentesView->OnCellDblClick = [this](TcxGridDBTableView*, TcxGridDBColumn*) {
    B_ModCompPagClick(nullptr);
  };
  grdPrazoView->OnCellDblClick = [this](TcxGridDBTableView*, TcxGridDBColumn*) {
    B_ModPagPrazoClick(nullptr);
  };
  DBLK_TipoPagamento->OnCloseUp = [this](TObject* s) { DBLK_TipoPagamentoExit(s); };
  DBLK_TipoPagamento->OnExit = [this](TObject* s) { DBLK_TipoPagamentoExit(s); };
  DBEVALORADIANTAMENTO->OnExit = [this](TObject* s) { DBEVALORADIANTAMENTOExit(s); };
  DBEBanco->OnExit = [this](TObject* s) { DBEBancoExit(s); };
  DBEAgencia->OnExit = [this](TObject* s) { DBEAgenciaExit(s); };
  DBEDigito->OnExit = [this](TObject* s) { DBEAgenciaExit(s); };
  DBECNPJ->OnExit = [this](TObject* s) { DBECNPJExit(s); };
  DBEResponsavel->OnExit = [this](TObject* s) { DBEResponsavelExit(s); };
  B_Entidade->OnClick = [this](TObject*) {
    if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
    rtl::Variant v = F_PesquisaGlobal5->Open(
        "SELECT ID_ENTIDADE \"Código\", NOME \"Nome\", NOME_FANTASIA \"Nome Fantasia\"\n"
        "  FROM ZELTA_VEN.ENTIDADE ORDER BY ID_ENTIDADE",
        1, 1, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    if (!Editando(MainTable)) MainTable->Edit();
    Campo("ID_RESPONSAVEL_PAGAMENTO")->SetValue(v);
    DBEResponsavelExit(nullptr);
  };
  B_Banco->OnClick = [this](TObject*) {
    if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
    rtl::Variant v = F_PesquisaGlobal5->Open(
        "SELECT CODIGO_BANCO \"Código\", NOME \"Nome\" FROM ZELTA_FIN.BANCO ORDER BY CODIGO_BANCO",
        1, 1, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    if (!Editando(MainTable)) MainTable->Edit();
    Campo("CODIGO_BANCO")->SetValue(v);
    DBEBancoExit(nullptr);
  };
  FirstTabField = DBEResponsavel;
}

data::TField* TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Campo(const char* nome) const {
  return MainTable->FieldByName(nome);
}

std::string TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Texto(TDBEdit* e) const {
  return rtl::Trim(e->Text());
}

double TF_Faturamento_Detalhe_RomaneioPagamentoFrete::IdPagamento() const {
  return Numero(Campo("ID_ROMANEIO_PAGAMENTO_FRETE"));
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::ReabreDetalhes() {
  Q_ComponentesPagFrete->Close();
  Q_ComponentesPagFrete->ParamByName("ID_PAGAMENTO_FRETE")->SetAsFloat(IdPagamento());
  Q_ComponentesPagFrete->Open();
  Q_InformacoesPagPrazo->Close();
  Q_InformacoesPagPrazo->ParamByName("ID_ROMANEIO_PAGAMENTO_FRETE")->SetAsFloat(IdPagamento());
  Q_InformacoesPagPrazo->Open();
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  Q_TipoPagamento->Close();
  Q_TipoPagamento->Open();
  if (!Campo("ID_RESPONSAVEL_PAGAMENTO")->IsNull()) DBEResponsavelExit(nullptr);
  if (!Campo("CODIGO_BANCO")->IsNull())
    lblBanco->SetCaption(Campo("NOME_BANCO")->IsNull() ? "" : Campo("NOME_BANCO")->AsString());
  ReabreDetalhes();
  pgcDetalhes->SetActivePage(TBS_Componentes);
  DBLK_TipoPagamentoExit(nullptr);
  DestinoBanco();
  DBECNPJExit(nullptr);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::RegraAdiantamento(bool foco) {
  const bool permite = Numero(Campo("VALOR_ADIANTAMENTO")) > 0;
  const bool antes = cbAnteciparAdiantamento->Enabled();
  cbAnteciparAdiantamento->SetEnabled(permite);
  if (!permite && Numero(Campo("PERMITE_ANTECIPAR_ADIANTAMENTO")) != 0 && Editando(MainTable))
    Campo("PERMITE_ANTECIPAR_ADIANTAMENTO")->SetAsInteger(0);
  if (foco && permite && !antes && cbAnteciparAdiantamento->CanFocus())
    cbAnteciparAdiantamento->SetFocus();
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBLK_TipoPagamentoExit(TObject*) {
  data::TField* tipo = Campo("TIPO_PAGAMENTO");
  const bool prazo = !tipo->IsNull() && tipo->AsInteger() == 1;
  TBS_PagamentoPrazo->SetTabVisible(prazo);
  HabilitaCampo(DBEVALORADIANTAMENTO, prazo ? 1 : 0);
  if (!tipo->IsNull() && tipo->AsInteger() == 0 && Editando(MainTable)) {
    if (Q_InformacoesPagPrazo->Active() && !Q_InformacoesPagPrazo->IsEmpty()) {
      if (MessageDlg("Deseja realmente Mudar o Tipo Pagamento? Pois Existe Lançamentos de Parcela. "
                     "Se Continuar Será Apagada.",
                     mtConfirmation, mbYesNo) == mrYes) {
        data::TQuery& q = *Q_InformacoesPagPrazo;
        while (!q.IsEmpty()) {
          q.First();
          q.Delete();
          q.ApplyUpdates();
          q.CommitUpdates();
        }
      } else {
        tipo->SetAsInteger(1);
        TBS_PagamentoPrazo->SetTabVisible(true);
        HabilitaCampo(DBEVALORADIANTAMENTO, 1);
      }
    }
    if (tipo->AsInteger() == 0 && Numero(Campo("VALOR_ADIANTAMENTO")) > 0)
      Campo("VALOR_ADIANTAMENTO")->SetAsFloat(0);
  }
  RegraAdiantamento(false);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBEVALORADIANTAMENTOExit(TObject*) {
  RegraAdiantamento(true);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DestinoBanco() {
  const bool semBanco = Texto(DBEBanco).empty() && Texto(DBEAgencia).empty() &&
                        Texto(DBEDigito).empty();
  DBECNPJ->SetEnabled(semBanco);
  DBECNPJ->SetColor(semBanco ? clWindow : clBtnFace);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBEBancoExit(TObject* Sender) {
  if (!Texto(DBEBanco).empty()) {
    const rtl::Variant nome = ValorConsulta(
        "SELECT NOME FROM ZELTA_FIN.BANCO WHERE CODIGO_BANCO = :B",
        {{"B", rtl::Variant(rtl::StrToFloatDef(Texto(DBEBanco), -1))}});
    if (nome.IsNull()) {
      if (!Editando(MainTable)) MainTable->Edit();
      Campo("CODIGO_BANCO")->Clear();
      lblBanco->SetCaption("");
      if (DBEBanco->CanFocus()) DBEBanco->SetFocus();
      Erro("Banco não encontrado. Por favor, verifique!");
    }
    lblBanco->SetCaption(nome.AsString());
  } else {
    lblBanco->SetCaption("");
  }
  DBEAgenciaExit(Sender);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBEAgenciaExit(TObject* Sender) {
  TDBEdit* campo = dynamic_cast<TDBEdit*>(Sender);
  if (campo && Editando(MainTable) && !Texto(campo).empty() &&
      !Campo("CNPJ_EPEF")->IsNull() && !rtl::Trim(Campo("CNPJ_EPEF")->AsString()).empty())
    Campo("CNPJ_EPEF")->Clear();
  DestinoBanco();
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBECNPJExit(TObject*) {
  const std::string cnpj =
      Campo("CNPJ_EPEF")->IsNull() ? "" : rtl::Trim(Campo("CNPJ_EPEF")->AsString());
  if (Editando(MainTable) && !cnpj.empty() &&
      (!Texto(DBEBanco).empty() || !Texto(DBEAgencia).empty() || !Texto(DBEDigito).empty())) {
    for (const char* c : {"CODIGO_BANCO", "NOME_BANCO", "AGENCIA", "DIGITO_AGENCIA"})
      Campo(c)->Clear();
    lblBanco->SetCaption("");
  }
  const bool antes = DBEBanco->Enabled();
  for (TControl* c : std::initializer_list<TControl*>{DBEBanco, DBEAgencia, DBEDigito, B_Banco})
    c->SetEnabled(cnpj.empty());
  if (cnpj.empty() && !antes && DBEBanco->CanFocus()) DBEBanco->SetFocus();
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBEResponsavelExit(TObject*) {
  if (Texto(DBEResponsavel).empty()) {
    lblResponsavel->SetCaption("");
    return;
  }
  const rtl::Variant nome = ValorConsulta(
      "SELECT NVL(NOME_FANTASIA, NOME) FROM ZELTA_VEN.ENTIDADE WHERE ID_ENTIDADE = :E",
      {{"E", rtl::Variant(rtl::StrToFloatDef(Texto(DBEResponsavel), -1))}});
  if (!nome.IsNull()) {
    lblResponsavel->SetCaption(nome.AsString());
    return;
  }
  MostraMensagemEmDialogo({tmErro, "", "Entidade não encontrada. Por favor, verifique!"});
  if (!Editando(MainTable)) MainTable->Edit();
  Campo("ID_RESPONSAVEL_PAGAMENTO")->Clear();
  lblResponsavel->SetCaption("");
  if (DBEResponsavel->CanFocus()) DBEResponsavel->SetFocus();
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::GravaPagamentoAntes() {
  // The component or instalment refers to the payment's key: the payment is saved first.
  if (Editando(MainTable)) {
    Grava();
    MainTable->Edit();
  }
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Detalhe(bool componente, bool novo) {
  data::TQuery& q = componente ? *Q_ComponentesPagFrete : *Q_InformacoesPagPrazo;
  if (!novo && q.IsEmpty()) return;
  auto* fonte = Own<data::TDataSource>(this, "", "TDataSource");
  fonte->SetDataSet(&q);
  TF_DetailGrid5* dialogo =
      componente ? static_cast<TF_DetailGrid5*>(
                       Create<TF_Faturamento_Detalhe_RomaneioCompPagFrete>(this, fonte))
                 : Create<TF_Faturamento_Detalhe_RomaneioInfoPagPrazo>(this, fonte);
  const double id = IdPagamento();
  q.OnNewRecord = [componente, id](data::TDataSet& ds) {
    if (componente) {
      ds.FieldByName("ID_ROM_COMPONENTES_PAG_FRETE")
          ->SetAsInteger(ProximoSequencial("ZELTA_FIS.SQ_ROM_COMPONENTES_PAG_FRETE"));
    } else {
      ds.FieldByName("ID_ROMANEIO_PAGAMENTO_PRAZO")
          ->SetAsInteger(ProximoSequencial("ZELTA_FIS.SQ_ROMANEIO_PAGAMENTO_PRAZO"));
    }
    ds.FieldByName("ID_ROMANEIO_PAGAMENTO_FRETE")->SetAsFloat(id);
  };
  q.BeforePost = [componente, id](data::TDataSet& ds) {
    std::optional<std::string> recusa;
    if (componente) {
      recusa = ConfereComponentePagamento(ds.FieldByName("TIPO_COMPONENTE")->Value(),
                                          ds.FieldByName("VALOR_COMPONENTE")->Value(),
                                          ds.FieldByName("DESCRICAO")->Value());
    } else {
      data::TField* data = ds.FieldByName("DATA_VENCIMENTO");
      const bool mudou = data->Value() != data->OldValue();
      bool posterior = false;
      if (mudou && id > 0 && !data->IsNull())
        posterior = !ValorConsulta(
                         "SELECT MAX(1) FROM ZELTA_FIS.ROMANEIO_PAGAMENTO_PRAZO\n"
                         " WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :P\n"
                         "   AND ID_ROMANEIO_PAGAMENTO_PRAZO <> :I AND DATA_VENCIMENTO > :D",
                         {{"P", rtl::Variant(id)},
                          {"I", ds.FieldByName("ID_ROMANEIO_PAGAMENTO_PRAZO")->Value()},
                          {"D", rtl::Variant(rtl::DateOf(data->AsDateTime()))}})
                         .IsNull();
      recusa = ConfereParcelaPagamento(data->Value(), ds.FieldByName("VALOR_PARCELA")->Value(),
                                       mudou, posterior);
    }
    if (recusa) Erro(*recusa);
  };
  try {
    if (novo) {
      GravaPagamentoAntes();
      dialogo->NovoRegistro(q);
    } else {
      dialogo->AlteraRegistro(q);
    }
  } catch (...) {
    dialogo->Free();
    ReabreDetalhes();
    throw;
  }
  dialogo->Free();
  ReabreDetalhes();
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_AddCompPagClick(TObject*) {
  Detalhe(true, true);
}
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ModCompPagClick(TObject*) {
  Detalhe(true, false);
}
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_AddInfoPrazoClick(TObject*) {
  Detalhe(false, true);
}
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ModPagPrazoClick(TObject*) {
  Detalhe(false, false);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::ExcluiDetalhe(data::TQuery& q) {
  // Deleted by a dialog of its own so that this window keeps the payment as its main table.
  auto* dialogo = Create<TF_DetailGrid5>(this);
  try {
    dialogo->ExcluiRegistro(q);
  } catch (...) {
    dialogo->Free();
    ReabreDetalhes();
    throw;
  }
  dialogo->Free();
  ReabreDetalhes();
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ExcluiCompPagClick(TObject*) {
  if (Q_ComponentesPagFrete->IsEmpty()) return;
  ExcluiDetalhe(*Q_ComponentesPagFrete);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ExcluiPagPrazoClick(TObject*) {
  if (Q_InformacoesPagPrazo->IsEmpty()) return;
  ExcluiDetalhe(*Q_InformacoesPagPrazo);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::FormClose(TObject* Sender,
                                                              TCloseAction& Action) {
  TF_DetailGrid5::FormClose(Sender, Action);
  if (Action == caNone || IdPagamento() <= 0) return;
  // What the database holds of the payment decides.
  TTotaisPagamento t;
  const rtl::Variant id(IdPagamento());
  t.Contrato = Numero(Campo("VALOR_CONTRATO"));
  t.TipoPagamento = Campo("TIPO_PAGAMENTO")->IsNull() ? 0 : Campo("TIPO_PAGAMENTO")->AsInteger();
  t.Adiantamento = Numero(Campo("VALOR_ADIANTAMENTO"));
  const rtl::Variant componentes = ValorConsulta(
      "SELECT SUM(VALOR_COMPONENTE) FROM ZELTA_FIS.ROM_COMPONENTES_PAG_FRETE"
      " WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :P",
      {{"P", id}});
  t.Componentes = componentes.IsNull() ? 0 : componentes.AsFloat();
  t.Parcelas = static_cast<int>(ValorConsulta(
                                    "SELECT COUNT(*) FROM ZELTA_FIS.ROMANEIO_PAGAMENTO_PRAZO"
                                    " WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :P",
                                    {{"P", id}})
                                    .AsInteger());
  const rtl::Variant parcelas = ValorConsulta(
      "SELECT SUM(VALOR_PARCELA) FROM ZELTA_FIS.ROMANEIO_PAGAMENTO_PRAZO"
      " WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :P",
      {{"P", id}});
  t.ValorParcelas = parcelas.IsNull() ? 0 : parcelas.AsFloat();
  if (std::optional<std::string> recusa = ConfereFechamentoPagamento(t)) {
    MostraMensagemEmDialogo({tmErro, "", *recusa});
    if (!Editando(MainTable)) MainTable->Edit();
    Action = caNone;
  }
}
