#include "finance/receivables/credito/U_Solicita_Alteracao_Limite_Credito.h"

#include "finance/receivables/credito/SituacaoCreditoCliente.h"
#include "finance/receivables/credito/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

TF_Solicita_Alteracao_Limite_Credito* F_Solicita_Alteracao_Limite_Credito = nullptr;

const char* const kSqlSolicitacaoLimite =
    "SELECT L.ID_LIMITE_SOLICITACAO, L.CODIGO_CLIENTE, L.DATA, L.USUARIO, L.VALOR_SOLICITADO,"
    " L.MOTIVO, L.SITUACAO,"
    " DECODE(L.SITUACAO, 'P', 'Pendente', 'E', 'Em Avaliação', 'A', 'Aprovada', 'C', 'Recusada')"
    " INFO_SITUACAO, L.ORIGEM,"
    " DECODE(L.ORIGEM, 'MA', 'Manual', 'TE', 'Telemarketing', 'EN', 'Entidade Novo',"
    " 'ES', 'Entidade Solicitação', 'PD', 'Pedido Desktop', 'PW', 'Pedido Web',"
    " 'FC', 'Perfil Cliente') ORIGEM_SOLICITACAO,"
    " L.DATA_SITUACAO, L.VALOR_ANTERIOR, L.VALOR_APROVADO, L.VALOR_RECOMENDADO, L.OBSERVACAO,"
    " L.SEQUENCIAL_SITUACAO_CLIENTE, L.SITUACAO_APROVADA, L.DATA_APROVACAO, L.USUARIO_APROVACAO,"
    " C.TIPO_PESSOA, C.CGC, C.RAZAO_SOCIAL, C.NOME_FANTAZIA"
    " FROM ZELTA_FIN.LIMITE_SOLICITACAO L, ZELTA_FIN.CLIENTE C"
    " WHERE C.CODIGO_CLIENTE = L.CODIGO_CLIENTE"
    " AND (:CLIENTE = 0 OR L.CODIGO_CLIENTE = :CLIENTE)"
    " AND L.DATA >= :DATA_INICIAL AND L.DATA < :DATA_LIMITE\n"
    "/* Clausula ORDER BY */\n"
    "ORDER BY L.DATA";

rtl::Variant PesquisaClienteLimite(TForm* dono) {
  auto* p = Create<TF_PesquisaGlobal>(dono);
  p->Query->SetSQLText(
      "SELECT /*PRG# 9086*/ CODIGO_CLIENTE \"Código\", RAZAO_SOCIAL \"Razão Social\","
      " CGC \"CNPJ\" FROM ZELTA_FIN.CLIENTE WHERE UPPER(RAZAO_SOCIAL) LIKE :WordSearch"
      " ORDER BY RAZAO_SOCIAL");
  p->ResultField = 1;
  p->WordSearch = true;
  rtl::Variant v = p->Open();
  p->Free();
  return v;
}

TF_Solicita_Alteracao_Limite_Credito::TF_Solicita_Alteracao_Limite_Credito(TComponent* AOwner)
    : TF_EntryGrid5(AOwner) {
  F_Solicita_Alteracao_Limite_Credito = this;
  SetName("F_Solicita_Alteracao_Limite_Credito");
  SetCaption("Solicitação de Limite de Crédito");
  SetClientWidth(1100);
  SetClientHeight(520);
  using controles::Rotulo;
  pnFiltro = new TPanel(this);
  pnFiltro->SetName("pnFiltro");
  pnFiltro->SetParent(this);
  pnFiltro->SetAlign(alTop);
  pnFiltro->SetHeight(40);
  pnFiltro->SetCaption("");
  Rotulo(this, pnFiltro, "Período", 8, 12);
  dtInicial = new TcxDateEdit(this);
  dtInicial->SetName("dtInicial");
  dtInicial->SetParent(pnFiltro);
  dtInicial->SetBounds(64, 9, 110, 22);
  Rotulo(this, pnFiltro, "a", 180, 12);
  dtFinal = new TcxDateEdit(this);
  dtFinal->SetName("dtFinal");
  dtFinal->SetParent(pnFiltro);
  dtFinal->SetBounds(196, 9, 110, 22);
  Rotulo(this, pnFiltro, "Cliente", 324, 12);
  edCliente = controles::Campo(this, pnFiltro, "edCliente", 376, 9, 80);
  b_cliente = controles::Pesquisa(this, pnFiltro, "b_cliente", 460, 9);
  lbCliente = Rotulo(this, pnFiltro, "lbCliente", "< Todos >", 490, 12, 420);
  // The period starts as today to today.
  const rtl::TDateTime hoje = rtl::DateOf(DataServidor());
  dtInicial->SetDate(hoje);
  dtFinal->SetDate(hoje);
  edCliente->SetText("0");

  MainTable->SetDatabase(&Database1());
  MainTable->SetSQLText(kSqlSolicitacaoLimite);
  MainTable->SetCachedUpdates(true);
  MainTable->SetUpdateObject(UPD_MainTable);
  UPD_MainTable->SetInsertSQL(
      {"INSERT INTO ZELTA_FIN.LIMITE_SOLICITACAO (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA,",
       " USUARIO, MOTIVO, VALOR_SOLICITADO, SITUACAO, ORIGEM) VALUES (:ID_LIMITE_SOLICITACAO,",
       " :CODIGO_CLIENTE, :DATA, :USUARIO, :MOTIVO, :VALOR_SOLICITADO, :SITUACAO, :ORIGEM)"});
  UPD_MainTable->SetModifySQL({"UPDATE ZELTA_FIN.LIMITE_SOLICITACAO SET MOTIVO = :MOTIVO,",
                               " VALOR_SOLICITADO = :VALOR_SOLICITADO WHERE ID_LIMITE_SOLICITACAO "
                               "= :OLD_ID_LIMITE_SOLICITACAO"});
  UPD_MainTable->SetDeleteSQL({"DELETE FROM ZELTA_FIN.LIMITE_SOLICITACAO",
                               " WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO"});
  MainTable->OnNewRecord = [this](data::TDataSet& ds) { NovaSolicitacao(ds); };

  grdSolicitacao = new TcxGrid(this);
  grdSolicitacao->SetName("grdSolicitacao");
  grdSolicitacao->SetParent(this);
  grdSolicitacao->SetAlign(alClient);
  viewSolicitacao = new TcxGridDBBandedTableView(this);
  viewSolicitacao->SetName("viewSolicitacao");
  viewSolicitacao->SetDataSource(DS_MainTable);
  viewSolicitacao->KeyFieldNames = "ID_LIMITE_SOLICITACAO";
  viewSolicitacao->Editing = false;
  viewSolicitacao->AddBand("Solicitação");
  viewSolicitacao->AddBand("Aprovação");
  auto col = [this](int banda, const char* campo, const char* titulo, int largura) {
    TcxGridDBColumn* c = controles::Coluna(viewSolicitacao, campo, titulo, largura);
    c->SetBandIndex(banda);
    return c;
  };
  col(0, "ID_LIMITE_SOLICITACAO", "Chave", 60);
  col(0, "ORIGEM_SOLICITACAO", "Origem", 110);
  col(0, "CODIGO_CLIENTE", "Cliente", 60);
  col(0, "RAZAO_SOCIAL", "Razão Social", 200);
  col(0, "DATA", "Data", 120);
  col(0, "USUARIO", "Usuário", 80);
  col(0, "MOTIVO", "Motivo", 160);
  col(0, "VALOR_SOLICITADO", "Valor", 90)->Alignment = taRightJustify;
  col(1, "VALOR_APROVADO", "Valor", 90)->Alignment = taRightJustify;
  col(1, "DATA_APROVACAO", "Data", 90);
  col(1, "USUARIO_APROVACAO", "Usuário", 80);
  col(1, "INFO_SITUACAO", "Situação", 90);
  grdSolicitacao->SetActiveView(viewSolicitacao);
  cxGridBandTV = viewSolicitacao;
  // Pending requests in red; the selected row white on dark blue.
  viewSolicitacao->OnCustomDrawCell = [](TcxGridDBTableView* v, TcxGridDBColumn*, bool selecionada,
                                         TCellStyle& st) {
    if (selecionada) {
      st.Color = clNavy;
      st.FontColor = clWhite;
      return;
    }
    data::TDataSet* ds = v->DataSet();
    if (ds && ds->FieldByName("INFO_SITUACAO")->AsString() == "Pendente") st.FontColor = clRed;
  };
  viewSolicitacao->OnCellDblClick = [this](TcxGridDBTableView*, TcxGridDBColumn*) {
    if (B_Altera->Enabled()) B_AlteraClick(B_Altera);
  };

  Localiza1 = new TMenuItem(this);
  Localiza1->SetName("Localiza1");
  Localiza1->SetCaption("&Localiza");
  Localiza1->SetShortCut(ShortCut(VK_F9, 0));
  Localiza1->OnClick = [this](TObject* s) { B_LocalizaClick(s); };
  PopupMenu1->Items()->Add(Localiza1);

  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  edCliente->OnExit = [this](TObject* s) { edClienteExit(s); };
  edCliente->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_cliente->Enabled()) b_cliente->Click();
  };
  b_cliente->OnClick = [this](TObject* s) { b_clienteClick(s); };
  F_Detalhe = Create<TF_Solicita_Alteracao_Limite_Credito_Detalhe>(this, DS_MainTable);
}

TF_Solicita_Alteracao_Limite_Credito::~TF_Solicita_Alteracao_Limite_Credito() {
  if (F_Solicita_Alteracao_Limite_Credito == this) F_Solicita_Alteracao_Limite_Credito = nullptr;
}

double TF_Solicita_Alteracao_Limite_Credito::ClienteFiltro() const {
  return rtl::StrToFloatDef(rtl::Trim(edCliente->Text()), 0);
}

void TF_Solicita_Alteracao_Limite_Credito::AbreSolicitacoes() {
  MainTable->Close();
  MainTable->ParamByName("CLIENTE")->SetAsFloat(ClienteFiltro());
  MainTable->ParamByName("DATA_INICIAL")->SetAsDateTime(rtl::DateOf(dtInicial->Date()));
  // Up to the day after the last date: every request of the last day is in.
  MainTable->ParamByName("DATA_LIMITE")->SetAsDateTime(rtl::DateOf(dtFinal->Date()) + 1);
  MainTable->Open();
  Ativa_Desativa_Botoes();
}

void TF_Solicita_Alteracao_Limite_Credito::FormShow(TObject* Sender) {
  MainTable->Close();
  MainTable->ParamByName("CLIENTE")->SetAsFloat(ClienteFiltro());
  MainTable->ParamByName("DATA_INICIAL")->SetAsDateTime(rtl::DateOf(dtInicial->Date()));
  MainTable->ParamByName("DATA_LIMITE")->SetAsDateTime(rtl::DateOf(dtFinal->Date()) + 1);
  TF_EntryGrid5::FormShow(Sender);
  const TPermissaoCredito permissao = PermissaoSolicitarCredito();
  if (permissao != TPermissaoCredito::Permitido) {
    MessageDlg(MensagemPermissaoCredito(permissao), mtError, {mbOK});
    Close();
  }
}

void TF_Solicita_Alteracao_Limite_Credito::B_LocalizaClick(TObject* Sender) {
  TF_EntryGrid5::B_LocalizaClick(Sender);
  edClienteExit(edCliente);
  AbreSolicitacoes();
}

void TF_Solicita_Alteracao_Limite_Credito::NovaSolicitacao(data::TDataSet& ds) {
  ds.FieldByName("ID_LIMITE_SOLICITACAO")
      ->SetAsFloat(static_cast<double>(ProximoSequencial("ZELTA_FIN.SQ_LIMITE_SOLICITACAO")));
  ds.FieldByName("DATA")->SetAsDateTime(DataServidor());
  ds.FieldByName("USUARIO")->SetAsString(UsuarioAtual());
  ds.FieldByName("SITUACAO")->SetAsString("P");
  ds.FieldByName("INFO_SITUACAO")->SetAsString("Pendente");
  ds.FieldByName("ORIGEM")->SetAsString("MA");
  ds.FieldByName("ORIGEM_SOLICITACAO")->SetAsString(DescricaoOrigemSolicitacao("MA"));
}

void TF_Solicita_Alteracao_Limite_Credito::B_NovoClick(TObject*) {
  F_Detalhe->NovoRegistro(*MainTable);
  AbreSolicitacoes();
}

void TF_Solicita_Alteracao_Limite_Credito::B_AlteraClick(TObject*) {
  if (MainTable->IsEmpty()) return;
  F_Detalhe->AlteraRegistro(*MainTable);
}

void TF_Solicita_Alteracao_Limite_Credito::B_ExcluiClick(TObject*) {
  if (MainTable->IsEmpty()) return;
  F_Detalhe->ExcluiRegistro(*MainTable);
  Ativa_Desativa_Botoes();
}

void TF_Solicita_Alteracao_Limite_Credito::edClienteExit(TObject*) {
  const std::string texto = rtl::Trim(edCliente->Text());
  if (texto.empty() || ClienteFiltro() == 0) {
    edCliente->SetText("0");
    lbCliente->SetCaption("< Todos >");
    return;
  }
  const rtl::Variant nome =
      BuscaValor("ZELTA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", rtl::Variant(texto));
  if (nome.IsNull()) {
    MessageDlg("Cliente não Cadastrado no Sistema!", mtWarning, {mbOK});
    edCliente->Clear();
    lbCliente->SetCaption("");
    if (edCliente->CanFocus()) edCliente->SetFocus();
    rtl::Abort();
  }
  lbCliente->SetCaption(nome.AsString());
}

void TF_Solicita_Alteracao_Limite_Credito::b_clienteClick(TObject*) {
  const rtl::Variant v = PesquisaClienteLimite(this);
  if (v.IsNull()) return;
  edCliente->SetText(v.AsString());
  edClienteExit(edCliente);
}
