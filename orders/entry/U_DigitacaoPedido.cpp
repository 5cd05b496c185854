#include "orders/entry/U_DigitacaoPedido.h"

#include "frame/EstilosGrade.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Mensagens.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "orders/entry/U_DigitacaoPedidoCancelamento.h"
#include "orders/entry/U_DigitacaoPedidoConsultaSaldo.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "orders/entry/U_DigitacaoPedidoMover.h"
#include "orders/entry/U_DigitacaoPedidoParametroRelatorio.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using controles::Botao;
using controles::Rotulo;

std::function<void(double)> TF_DigitacaoPedido::DialogoCancelamento = CancelaPedidoComMotivo;
std::function<void(TF_DigitacaoPedido&, bool)> TF_DigitacaoPedido::DialogoMover =
    MoveOuDesfazPedido;
std::function<void(TF_DigitacaoPedido&)> TF_DigitacaoPedido::RelatorioPedidos =
    ImprimePedidosSelecionados;

TF_DigitacaoPedido* F_DigitacaoPedido = nullptr;

namespace {

// Row colours of the situations, as the check boxes show them (blue in the high byte).
struct TCorSituacao {
  const char* nome;
  const char* caption;
  const char* rotulo;
  TColor cor;
};
constexpr TCorSituacao kCores[] = {
    {"cbIncompletos", " Incompletos", "Incompleto", clRed},
    {"cbPendentes", " Pendentes", "Pendente", static_cast<TColor>(16748574)},
    {"cbAprovados", " Aprovados", "Aprovado", clBlue},
    {"cbEmExpedicao", " Em Expedição", "Em Expedição", static_cast<TColor>(8453888)},
    {"cbFaturados", " Faturados", "Faturado", clGray},
    {"cbCancelados", " Cancelados", "Cancelado", static_cast<TColor>(9175180)},
    {"cbReprovados", " Reprovados", "Reprovado", static_cast<TColor>(2650111)},
    {"cbExpedidos", " Expedidos", "Expedido", clGreen},
};

TComboBox* Combo(TForm* dono, TWinControl* pai, const char* nome,
                 std::initializer_list<const char*> itens, int x, int y, int largura) {
  auto* c = new TComboBox(dono);
  c->SetName(nome);
  c->SetParent(pai);
  c->SetStyle(csDropDownList);
  for (const char* i : itens) c->Items()->Add(i);
  c->SetBounds(x, y, largura, 22);
  return c;
}

rtl::Variant Valor(data::TDataSet& d, const char* campo) {
  data::TField* f = d.FindField(campo);
  return f ? f->Value() : rtl::Variant();
}
double Num(data::TDataSet& d, const char* campo) {
  rtl::Variant v = Valor(d, campo);
  return v.IsNull() ? 0.0 : v.AsFloat();
}
std::string Txt(data::TDataSet& d, const char* campo) {
  rtl::Variant v = Valor(d, campo);
  return v.IsNull() ? std::string() : v.AsString();
}

}  // namespace

TF_DigitacaoPedido::TF_DigitacaoPedido(TComponent* AOwner) : TF_EntryGrid5(AOwner) {
  SetName("F_DigitacaoPedido");
  SetCaption("Digitação Pedido Venda");
  SetBounds(0, 0, 1280, 760);
  B_Exclui->SetVisible(false);
  Exclui1->SetVisible(false);
  if (B_Pesquisa_Principal) {
    B_Pesquisa_Principal->SetCaption("Est&oque");
    B_Pesquisa_Principal->SetVisible(true);
    B_Pesquisa_Principal->SetHint("Consulta Saldo Estoque");
    B_Pesquisa_Principal->SetShowHint(true);
    B_Pesquisa_Principal->OnClick = [this](TObject*) { ConsultaSaldoEstoque(*this); };
  }
  Q_Empresa = Own<data::TQuery>(this, "Q_Empresa", "TQuery", &Database1());
  Q_Empresa->SetSQLText(
      "SELECT E.CODIGO_EMPRESA, '(' || LPAD(TO_CHAR(E.CODIGO_EMPRESA), 2, '0') || ') ' ||\n"
      "  E.RAZAO_SOCIAL RAZAO_SOCIAL, P.FRETE_PADRAO CODIGO_MODALIDADE_FRETE,\n"
      "  P.TIPO_NOME_CLIENTE, NVL(P.EXPEDICAO_MANUAL_SIMPLIFICADA, 0)\n"
      "  EXPEDICAO_MANUAL_SIMPLIFICADA\n"
      " FROM ZELTA_FIS.EMPRESA E JOIN ZELTA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n"
      " WHERE E.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ZELTA.EMPRESAS_PERMITIDAS)\n"
      " ORDER BY E.RAZAO_SOCIAL");
  Q_Parametros = Own<data::TQuery>(this, "Q_Parametros", "TQuery", &Database1());
  Q_Parametros->SetSQLText(
      "SELECT P.*, NVL(P.TIPO_DIAS_MAXIMO_ENTREGA, 'C') TIPO_DIAS,\n"
      "  NVL(P.EMITIR_ALERTA_PEDIDO_PENDENTE, 0) ALERTA_PENDENTE,\n"
      "  NVL(P.EMITIR_ALERT_PEDIDO_DT_FUTURA, 0) ALERTA_FUTURA,\n"
      "  NVL(P.CANCELAR_AUT_PEDIDOS, 0) CANCELAR_AUTOMATICO\n"
      " FROM ZELTA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_VerificaPermissao = Own<data::TQuery>(this, "Q_VerificaPermissao", "TQuery", &Database1());
  Q_VerificaPermissao->SetSQLText(
      "SELECT NVL(VISUALIZAR_PEDIDOS, 0) VISUALIZAR_PEDIDOS,\n"
      "  NVL(VISUALIZA_PEDIDOS_USUARIO, 0) VISUALIZA_PEDIDOS_USUARIO,\n"
      "  NVL(ALTERAR_PEDIDOS, 0) ALTERAR_PEDIDOS, NVL(ALTERA_PEDIDO_APROVADO, 0)\n"
      "  ALTERA_PEDIDO_APROVADO, NVL(CANCELAR_PEDIDO, 0) CANCELAR_PEDIDO,\n"
      "  NVL(VISUALIZAR_REGIOES, 0) VISUALIZAR_REGIOES,\n"
      "  NVL(PERMITE_LIBERAR_PRECO_VENDA, 0) PERMITE_LIBERAR_PRECO_VENDA\n"
      " FROM ZELTA_RH.FUNCIONARIO WHERE USERNAME LIKE USER");
  Q_ItemPedido = Own<data::TQuery>(this, "Q_ItemPedido", "TQuery", &Database1());
  Q_ItemPedido->SetSQLText(pedidos::SqlItensPedidos());
  DS_ItemPedido = Own<data::TDataSource>(this, "DS_ItemPedido", "TDataSource");
  DS_ItemPedido->SetDataSet(Q_ItemPedido);

  MainTable->SetSQLText(pedidos::SqlListaPedidos());
  MainTable->SetCachedUpdates(true);
  MainTable->SetUpdateObject(UPD_MainTable);
  UPD_MainTable->SetModifySQL(
      {"UPDATE ZELTA_VEN.PEDIDO SET DATA_EMISSAO = :DATA_EMISSAO,",
       " SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE = "
       ":CODIGO_CLIENTE,",
       " SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO,",
       " SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO,",
       " CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE, COMISSAO = NVL(:COMISSAO, 0),",
       " DATA_CHEGADA = :DATA_CHEGADA, DESCONTO_PROMOCIONAL = NVL(:DESCONTO_PROMOCIONAL, 0),",
       " DESCONTO_CONCEDIDO = NVL(:DESCONTO_CONCEDIDO, 0),",
       " DESCONTO_DUPLICATA = NVL(:DESCONTO_DUPLICATA, 0),",
       " DESCONTO_ESPECIAL = NVL(:DESCONTO_ESPECIAL, 0), PEDIDO_CLIENTE = NVL(:PEDIDO_CLIENTE, "
       "'S/N'),",
       " PREFERENCIA_FATURAMENTO = :PREFERENCIA_FATURAMENTO, MERCADO = NVL(:MERCADO, 'I'),",
       " VALOR_FRETE = :VALOR_FRETE, USUARIO_DIGITACAO = :USUARIO_DIGITACAO,",
       " FORMA_PEDIDO = :FORMA_PEDIDO, ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA,",
       " SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA, DATA_CANCELAMENTO = "
       ":DATA_CANCELAMENTO,",
       " DATA_ENTREGA = :DATA_ENTREGA, TIPO_FRETE = :TIPO_FRETE,",
       " SEQUENCIAL_LOCAL_ENTREGA = :SEQUENCIAL_LOCAL_ENTREGA, ID_SECAO_COMERCIAL = "
       ":ID_SECAO_COMERCIAL,",
       " ORDEM_CARREGAMENTO = :ORDEM_CARREGAMENTO, PEDIDO_PLATAFORMA = NVL(:PEDIDO_PLATAFORMA, 0),",
       " ID_EQUIPE_VENDA = :ID_EQUIPE_VENDA, SITUACAO_SINTEGRA = :SITUACAO_SINTEGRA,",
       " SEQUENCIAL_PORTO = :SEQUENCIAL_PORTO, CODIGO_CLIENTE_REMESSA = :CODIGO_CLIENTE_REMESSA,",
       " CONDICAO_DESCONTO_VALOR = :CONDICAO_DESCONTO_VALOR,",
       " CONDICAO_DESCONTO_ACRESCER = :CONDICAO_DESCONTO_ACRESCER, DATA_EMBARQUE = :DATA_EMBARQUE,",
       " SERIE_RESERVADO_NOTA = :SERIE_RESERVADO_NOTA, NOTA_DEVOLUCAO = :NOTA_DEVOLUCAO,",
       " OBS_CONT = :OBS_CONT, NUMERO_RESERVADO_NOTA = :NUMERO_RESERVADO_NOTA,",
       " QUANTIDADE_PREVISTA = :QUANTIDADE_PREVISTA, DISTRIBUICAO_REDE = :DISTRIBUICAO_REDE,",
       " CODIGO_MODALIDADE_FRETE = :CODIGO_MODALIDADE_FRETE, COBRAR_FRETE_VENDA = "
       ":COBRAR_FRETE_VENDA,",
       " REENTREGA = NVL(:REENTREGA, 0), SITUACAO_SEFAZ_REMESSA = :SITUACAO_SEFAZ_REMESSA,",
       " SEQUENCIAL_SETOR_VENDA = :SEQUENCIAL_SETOR_VENDA, CODIGO_EQUIPE_VENDA = "
       ":CODIGO_EQUIPE_VENDA",
       " , RESTANTE_MIX_PRODUTO = :RESTANTE_MIX_PRODUTO, DATA_ALTERACAO = :DATA_ALTERACAO",
       // The order as this window last knew it: still open or closed as the window holds it,
       // in the same situation, and changed by nobody since it was read (each save stamps it).
       // Otherwise another clerk's closing or changes would be overwritten without a word.
       " WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO",
       " AND NVL(FECHADO, 0) = NVL(:FECHADO, 0) AND NVL(SITUACAO, ' ') = NVL(:SITUACAO, ' ')",
       " AND NVL(DATA_ALTERACAO, TO_DATE('30/12/1899', 'DD/MM/YYYY'))",
       " = NVL(:OLD_DATA_ALTERACAO, TO_DATE('30/12/1899', 'DD/MM/YYYY'))"});
  UPD_MainTable->SetInsertSQL(
      {"INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, DATA_EMISSAO,",
       " SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO,",
       " SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_REPRESENTANTE, DATA_CHEGADA, DESCONTO_PROMOCIONAL,",
       " DESCONTO_CONCEDIDO, DESCONTO_DUPLICATA, DESCONTO_ESPECIAL, PEDIDO_CLIENTE,",
       " USUARIO_DIGITACAO, FORMA_PEDIDO, ID_ESPECIE_COBRANCA, SITUACAO, MERCADO,",
       " ORDEM_CARREGAMENTO, SEQUENCIAL_REGIAO_VENDA, DATA_CANCELAMENTO, DATA_ENTREGA, TIPO_FRETE,",
       " SEQUENCIAL_LOCAL_ENTREGA, ID_SECAO_COMERCIAL, PEDIDO_PLATAFORMA, ID_EQUIPE_VENDA,",
       " VALOR_FRETE, SITUACAO_SINTEGRA, SEQUENCIAL_PORTO, CODIGO_CLIENTE_REMESSA, ORIGEM,",
       " CONDICAO_DESCONTO_VALOR, CONDICAO_DESCONTO_ACRESCER, DATA_EMBARQUE, NUMERO_RESERVADO_NOTA,",
       " NOTA_DEVOLUCAO, OBS_CONT, SERIE_RESERVADO_NOTA, QUANTIDADE_PREVISTA, FECHADO,",
       " DISTRIBUICAO_REDE, CODIGO_MODALIDADE_FRETE, COBRAR_FRETE_VENDA, REENTREGA,",
       " SITUACAO_SEFAZ_REMESSA, DATA_CRIACAO, PERCENTUAL_FATURAMENTO, PERCENTUAL_RECEBIMENTO,",
       " SEQUENCIAL_SETOR_VENDA, CODIGO_EQUIPE_VENDA)",
       " VALUES (:SEQUENCIAL_PEDIDO, :NUMERO_PEDIDO, :CODIGO_EMPRESA, :DATA_EMISSAO,",
       " :SEQUENCIAL_CATEGORIA_PEDIDO, :CODIGO_CLIENTE, :SEQUENCIAL_TABELA_PRECO,",
       " :SEQUENCIAL_CONDICAO_PAGAMENTO, :CODIGO_REPRESENTANTE, :DATA_CHEGADA,",
       " NVL(:DESCONTO_PROMOCIONAL, 0), NVL(:DESCONTO_CONCEDIDO, 0), NVL(:DESCONTO_DUPLICATA, 0),",
       " NVL(:DESCONTO_ESPECIAL, 0), NVL(:PEDIDO_CLIENTE, 'S/N'), :USUARIO_DIGITACAO, :FORMA_PEDIDO,",
       " :ID_ESPECIE_COBRANCA, :SITUACAO, :MERCADO, :ORDEM_CARREGAMENTO, :SEQUENCIAL_REGIAO_VENDA,",
       " :DATA_CANCELAMENTO, :DATA_ENTREGA, :TIPO_FRETE, :SEQUENCIAL_LOCAL_ENTREGA,",
       " :ID_SECAO_COMERCIAL, :PEDIDO_PLATAFORMA, :ID_EQUIPE_VENDA, NVL(:VALOR_FRETE, 0),",
       " :SITUACAO_SINTEGRA, :SEQUENCIAL_PORTO, :CODIGO_CLIENTE_REMESSA, :ORIGEM,",
       " :CONDICAO_DESCONTO_VALOR, :CONDICAO_DESCONTO_ACRESCER, :DATA_EMBARQUE,",
       " :NUMERO_RESERVADO_NOTA, :NOTA_DEVOLUCAO, :OBS_CONT, :SERIE_RESERVADO_NOTA,",
       " :QUANTIDADE_PREVISTA, :FECHADO, :DISTRIBUICAO_REDE, :CODIGO_MODALIDADE_FRETE,",
       " :COBRAR_FRETE_VENDA, NVL(:REENTREGA, 0), :SITUACAO_SEFAZ_REMESSA, :DATA_CRIACAO,",
       " :PERCENTUAL_FATURAMENTO, :PERCENTUAL_RECEBIMENTO, :SEQUENCIAL_SETOR_VENDA,",
       " :CODIGO_EQUIPE_VENDA)"});
  UPD_MainTable->SetDeleteSQL(
      {"DELETE FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO"});
  UPD_MainTable->SetModifyNoRowMessage(
      "O pedido foi fechado, alterado ou excluído por outro usuário enquanto era alterado. "
      "Nada foi gravado: saia da janela e abra o pedido de novo.");

  MainTable->AfterOpen = [this](data::TDataSet&) { MainTableAfterOpen(); };
  MainTable->AfterScroll = [this](data::TDataSet&) { MainTableAfterScroll(); };
  MainTable->AfterInsert = [this](data::TDataSet&) { MainTableAfterInsert(); };
  MainTable->BeforePost = [this](data::TDataSet&) { MainTableBeforePost(); };
  MainTable->AfterPost = [this](data::TDataSet&) { MainTableAfterPost(); };
  MainTable->BeforeEdit = [this](data::TDataSet&) { vSelecao = false; };
  // The reservation follows the order row.
  MainTable->BeforeDelete = [](data::TDataSet& d) {
    data::TQuery q(&Database1());
    q.SetSQLText("DELETE FROM ZELTA_MAT.INUTILIZACAO_NFE WHERE SEQUENCIAL_PEDIDO = :P");
    q.ParamByName("P")->SetValue(d.FieldByName("SEQUENCIAL_PEDIDO")->Value());
    q.ExecSQL();
  };
  Q_ItemPedido->BeforeOpen = [this](data::TDataSet&) {
    Q_ItemPedido->ParamByName("CODIGO_INDICE")
        ->SetAsFloat(MainTable->Active() ? Num(*MainTable, "CODIGO_INDICE") : 0);
  };

  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  B_Localiza->OnClick = [this](TObject* s) { B_LocalizaClick(s); };
  Localiza1 = NewItem(this, PopupMenu1->Items(), "Localiza1", "Localiza", 0,
                      [this](TObject* s) { B_LocalizaClick(s); });
  Estoque1 = NewItem(this, PopupMenu1->Items(), "Estoque1", "Estoque", 0,
                     [this](TObject*) { ConsultaSaldoEstoque(*this); });
  MontaFiltro();
  MontaRodape();
  MontaGrade();
}

TF_DigitacaoPedido::~TF_DigitacaoPedido() {
  if (F_DigitacaoPedido == this) F_DigitacaoPedido = nullptr;
}

void TF_DigitacaoPedido::MontaFiltro() {
  pnTop = new TPanel(this);
  pnTop->SetName("pnTop");
  pnTop->SetParent(this);
  pnTop->SetAlign(alTop);
  pnTop->SetHeight(118);
  pnTop->SetCaption("");
  Rotulo(this, pnTop, "lblEmpresa", "Emp&resa", 8, 10, 60);
  ComboEmpresa = Combo(this, pnTop, "ComboEmpresa", {}, 70, 6, 330);
  ComboEmpresa->OnCloseUp = [this](TObject*) {
    // The company query follows the box: its row is the list company's for every reader.
    if (EmpresaLista() > 0) Q_Empresa->Locate("CODIGO_EMPRESA", rtl::Variant(EmpresaLista()));
    B_LocalizaClick(ComboEmpresa);
    Q_Parametros->Close();
    Q_Parametros->ParamByName("CODIGO_EMPRESA")->SetAsFloat(static_cast<double>(EmpresaLista()));
    Q_Parametros->Open();
  };
  lblPeriodo = Rotulo(this, pnTop, "lblPeriodo", "Perío&do", 8, 40, 60);
  ComboPeriodo = Combo(this, pnTop, "ComboPeriodo", {}, 70, 36, 170);
  for (const char* p : pedidos::kPeriodos) ComboPeriodo->Items()->Add(p);
  ComboPeriodo->SetItemIndex(0);
  ComboPeriodo->OnCloseUp = [this](TObject*) { ComboPeriodoCloseUp(); };
  ComboTipoData = Combo(this, pnTop, "ComboTipoData", {"Emitidos", "Faturados"}, 246, 36, 100);
  ComboTipoData->SetItemIndex(0);
  pnData = new TPanel(this);
  pnData->SetName("pnData");
  pnData->SetParent(pnTop);
  pnData->SetCaption("");
  pnData->SetBounds(352, 32, 250, 30);
  pnData->SetVisible(false);
  Data = new TDateTimePicker(this);
  Data->SetName("Data");
  Data->SetParent(pnData);
  Data->SetBounds(2, 4, 110, 22);
  lblA = Rotulo(this, pnData, "lblA", "a", 118, 8, 12);
  DataFinal = new TDateTimePicker(this);
  DataFinal->SetName("DataFinal");
  DataFinal->SetParent(pnData);
  DataFinal->SetBounds(134, 4, 110, 22);

  Rotulo(this, pnTop, "lblCampo", "Campo", 8, 70, 60);
  ComboCampo = Combo(this, pnTop, "ComboCampo", {}, 70, 66, 150);
  for (const char* c : pedidos::kCampos) ComboCampo->Items()->Add(c);
  ComboCampo->SetItemIndex(0);
  ComboCampo->OnCloseUp = [this](TObject*) { ComboCampoCloseUp(); };
  ComboOperador = Combo(this, pnTop, "ComboOperador", {}, 226, 66, 90);
  for (const char* o : pedidos::kOperadores) ComboOperador->Items()->Add(o);
  ComboOperador->SetItemIndex(pedidos::kOperadorIgual);
  Rotulo(this, pnTop, "lblPesquisa", "&Pesquisa", 322, 70, 60);
  Word_Search = controles::Campo(this, pnTop, "Word_Search", 386, 66, 150);
  Word_Search->SetCharCase(ecUpperCase);
  Word_Search->OnChange = [this](TObject*) {
    habilitarFiltrosPeriodo(
        !pedidos::IgnoraPeriodo(ComboCampo->ItemIndex(), Word_Search->Text()));
  };
  Word_Search->OnEnter = [this](TObject*) {
    const int c = ComboCampo->ItemIndex();
    if (c == pedidos::cpEquipeVenda || c == pedidos::cpRegiaoVenda) BuscaPermissaoUsuario();
  };
  Word_Search->OnExit = [this](TObject*) { Word_SearchExit(); };
  Word_Search->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    Word_SearchKeyDown(s, k, sh);
  };
  auto painelNome = [this](TPanel*& p, TLabel*& l, const char* nome, const char* rotulo) {
    p = new TPanel(this);
    p->SetName(nome);
    p->SetParent(pnTop);
    p->SetCaption("");
    p->SetBounds(540, 62, 300, 30);
    p->SetVisible(false);
    l = Rotulo(this, p, rotulo, "", 6, 8, 288);
  };
  painelNome(pnPesqCliente, lbCliente, "pnPesqCliente", "lbCliente");
  painelNome(pnPesqEquipeVendas, lbEquipeVendas, "pnPesqEquipeVendas", "lbEquipeVendas");
  painelNome(pnPesqRegiaoVenda, lbRegiaoVenda, "pnPesqRegiaoVenda", "lbRegiaoVenda");

  pnl_aguardando_liberacao_preco = new TPanel(this);
  pnl_aguardando_liberacao_preco->SetName("pnl_aguardando_liberacao_preco");
  pnl_aguardando_liberacao_preco->SetParent(pnTop);
  pnl_aguardando_liberacao_preco->SetCaption("");
  pnl_aguardando_liberacao_preco->SetBounds(8, 92, 400, 24);
  cb_somente_aguardando_liberacao = new TCheckBox(this);
  cb_somente_aguardando_liberacao->SetName("cb_somente_aguardando_liberacao");
  cb_somente_aguardando_liberacao->SetParent(pnl_aguardando_liberacao_preco);
  cb_somente_aguardando_liberacao->SetCaption("Somente Pedidos aguardando li&beração de preço");
  cb_somente_aguardando_liberacao->SetBounds(2, 2, 390, 20);
  cb_somente_aguardando_liberacao->OnClick = [this](TObject* s) { B_LocalizaClick(s); };

  gbSituacoes = new TGroupBox(this);
  gbSituacoes->SetName("gbSituacoes");
  gbSituacoes->SetParent(pnTop);
  gbSituacoes->SetCaption("Situações");
  gbSituacoes->SetBounds(850, 2, 420, 112);
  cbSituacoes = new TCheckBox(this);
  cbSituacoes->SetName("cbSituacoes");
  cbSituacoes->SetParent(gbSituacoes);
  cbSituacoes->SetCaption(" &Todas Situações ");
  cbSituacoes->SetBounds(8, 18, 200, 20);
  cbSituacoes->SetChecked(true);
  std::array<TCheckBox**, 8> caixas{&cbIncompletos, &cbPendentes, &cbAprovados, &cbEmExpedicao,
                                    &cbFaturados,   &cbCancelados, &cbReprovados, &cbExpedidos};
  for (std::size_t i = 0; i < caixas.size(); ++i) {
    auto* c = new TCheckBox(this);
    c->SetName(kCores[i].nome);
    c->SetParent(gbSituacoes);
    c->SetCaption(kCores[i].caption);
    c->SetBounds(8 + static_cast<int>(i % 2) * 200, 40 + static_cast<int>(i / 2) * 17, 190, 17);
    c->SetChecked(true);
    TFont f = c->Font();
    f.Color = kCores[i].cor;
    c->SetFont(f);
    c->OnClick = [this, c](TObject*) {
      if (!c->Checked()) {
        TNotifyEvent h = cbSituacoes->OnClick;
        cbSituacoes->OnClick = nullptr;
        cbSituacoes->SetChecked(false);
        cbSituacoes->OnClick = h;
      }
      verificaTodasSituacoes();
    };
    *caixas[i] = c;
  }
  cbSituacoes->OnClick = [this](TObject*) {
    for (TCheckBox* c : CaixasSituacao()) {
      TNotifyEvent h = c->OnClick;
      c->OnClick = nullptr;
      c->SetChecked(cbSituacoes->Checked());
      c->OnClick = h;
    }
  };
  cxButton1 = Botao(this, Panel_TopToolBar ? Panel_TopToolBar : pnTop, "cxButton1", "Salvar Filtros",
                    0, 0, 110);
  cxButton1->SetVisible(false);
  cxButton1->OnClick = [this](TObject*) { cxButton1Click(); };
  auto* pnlEquipeVenda = new TPanel(this);
  pnlEquipeVenda->SetName("pnlEquipeVenda");
  pnlEquipeVenda->SetParent(this);
  pnlEquipeVenda->SetCaption("");
  pnlEquipeVenda->SetAlign(alTop);
  pnlEquipeVenda->SetHeight(0);
  pnlEquipeVenda->SetVisible(false);
  lblEqpVenda = Rotulo(this, pnlEquipeVenda, "lblEqpVenda", "-", 0, 0, 20);
}

void TF_DigitacaoPedido::MontaRodape() {
  pnlBottom = new TPanel(this);
  pnlBottom->SetName("pnlBottom");
  pnlBottom->SetParent(this);
  pnlBottom->SetAlign(alBottom);
  pnlBottom->SetHeight(40);
  pnlBottom->SetCaption("");
  b_SelecionarTodos = Botao(this, pnlBottom, "b_SelecionarTodos", "Selecionar Todos", 8, 7, 130);
  b_DesmarcarTodos = Botao(this, pnlBottom, "b_DesmarcarTodos", "Desmarcar Todos", 144, 7, 130);
  b_InverterSelecao = Botao(this, pnlBottom, "b_InverterSelecao", "Inverter Seleção", 280, 7, 130);
  btnExportaExcel = Botao(this, pnlBottom, "btnExportaExcel", "Exportar para Excel", 416, 7, 150);
  b_Expandir = Botao(this, pnlBottom, "b_Expandir", "Expandir Ítens", 572, 7, 120);
  b_Retrair = Botao(this, pnlBottom, "b_Retrair", "Retrair Ítens", 698, 7, 120);
  b_SelecionarTodos->OnClick = [this](TObject*) { marcarSelecao(1); };
  b_DesmarcarTodos->OnClick = [this](TObject*) { marcarSelecao(0); };
  b_InverterSelecao->OnClick = [this](TObject*) { inverterSelecao(); };
  btnExportaExcel->OnClick = [this](TObject*) {
    if (MainTable->Active()) ExportaGridExcel(grd_Pedido);
  };
  b_Expandir->OnClick = [this](TObject*) {
    for (int r = 0; r < view_Pedido->ViewRowCount(); ++r) view_Pedido->SetMasterExpanded(r, true);
  };
  b_Retrair->OnClick = [this](TObject*) {
    for (int r = 0; r < view_Pedido->ViewRowCount(); ++r) view_Pedido->SetMasterExpanded(r, false);
  };
  Panel1 = new TPanel(this);
  Panel1->SetName("Panel1");
  Panel1->SetParent(pnlBottom);
  Panel1->SetCaption("");
  Panel1->SetBounds(840, 2, 430, 36);
  B_Carregamento = Botao(this, Panel1, "B_Carregamento", "&Gerar Romaneio", 4, 5, 140);
  B_Cancela = Botao(this, Panel1, "B_Cancela", "&Cancela", 150, 5, 130);
  B_MoverPedido = Botao(this, Panel1, "B_MoverPedido", "&Mover", 286, 5, 140);
  B_Carregamento->OnClick = [this](TObject* Sender) { B_CarregamentoClick(Sender); };
  B_Cancela->SetHint("Cancelar Pedido");
  B_MoverPedido->SetHint("Mover o pedido para outra Empresa");
  for (TButton* b : {B_Cancela, B_MoverPedido}) b->SetShowHint(true);
  B_Cancela->OnClick = [this](TObject* s) { B_CancelaClick(s); };
  B_MoverPedido->OnClick = [this](TObject* s) { B_MoverPedidoClick(s); };
}

void TF_DigitacaoPedido::MontaGrade() {
  grd_Pedido = new TcxGrid(this);
  grd_Pedido->SetName("grd_Pedido");
  grd_Pedido->SetParent(this);
  grd_Pedido->SetAlign(alClient);
  view_Pedido = new TcxGridDBBandedTableView(this);
  view_Pedido->SetName("view_Pedido");
  view_Pedido->SetDataSource(DS_MainTable);
  view_Pedido->KeyFieldNames = "SEQUENCIAL_PEDIDO";
  view_Pedido->Editing = true;
  const char* bandas[] = {"Pedido",      "Condições Comerciais", "Cliente",      "Cliente",
                          "Faturamento", "Criação",              "Alteração",    "Cancelamento",
                          "",            "Imprime"};
  for (const char* b : bandas) view_Pedido->AddBand(b);
  view_Pedido->Bands(3).Caption = "Dados do Cliente";
  view_Pedido->Bands(8).Visible = false;
  view_Pedido->Bands(9).FixedLeft = false;
  auto col = [this](int banda, const char* campo, const char* titulo, int largura) {
    TcxGridDBColumn* c = controles::Coluna(view_Pedido, campo, titulo, largura);
    c->SetBandIndex(banda);
    return c;
  };
  col(0, "CODIGO_EMPRESA", "Emp.", 40);
  TcxGridDBColumn* numero = col(0, "NUMERO_PEDIDO", "Nº Pedido", 90);
  col(0, "SITUACAO_PED", "Situação", 100);
  col(1, "SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria", 70);
  col(1, "SEQUENCIAL_ROMANEIO", "Romaneio", 70);
  col(1, "DATA_ENTREGA", "Data Entrega", 90);
  col(1, "CODIGO_CLIENTE", "Cliente", 60);
  col(1, "NOME_FANTASIA_CLIENTE", "Nome Fantasia", 220);
  TcxGridDBColumn* peso = col(1, "PESO", "Peso Total", 90);
  TcxGridDBColumn* desconto = col(1, "TOTAL_DESCONTO", "Desconto", 80);
  TcxGridDBColumn* valor = col(1, "VALOR_TOTAL", "Valor Total", 100);
  col(2, "CODIGO_REPRESENTANTE", "Agente Vendas", 110);
  col(2, "NOME_FANTASIA_REPRESENTANTE", "Nome Agente", 160);
  col(2, "DESCRICAO_TABELA_PRECO", "Tabela de Preço", 140);
  col(2, "DESCRICAO_CONDICAO_PAGAMENTO", "Condição Pagamento", 140);
  col(2, "DESCRICAO_ESPECIE_COBRANCA", "Espécie Cobrança", 140);
  col(3, "TIPO_PESSOA", "Tipo Pessoa", 50);
  col(3, "CGC_CLIENTE", "CNPJ/CPF", 130);
  col(3, "CEP", "CEP", 80);
  col(3, "CIDADE", "Cidade", 140);
  col(3, "UF", "UF", 40);
  col(3, "REGIAO_VENDA", "Região de Venda", 140);
  col(4, "ESPECIE_NOTA", "Espécie", 60);
  col(4, "NOTA_FISCAL", "Nota Fiscal", 80);
  col(4, "SERIE_NOTA", "Série", 50);
  col(4, "DATA_NOTA", "Data", 90);
  col(4, "SITUACAO_NOTA", "Situação", 90);
  col(5, "USUARIO_DIGITACAO", "Usuário", 90);
  col(5, "DATA_CRIACAO_TRATADA", "Data", 140);
  col(6, "USUARIO_ALTERACAO", "Usuário", 90);
  col(6, "DATA_ALTERACAO", "Data", 90);
  col(7, "USUARIO_CANCELAMENTO", "Usuário", 90);
  col(7, "DATA_CANCELAMENTO", "Data", 90);
  col(8, "SEQUENCIAL_PEDIDO", "Sequencial", 80);
  TcxGridDBColumn* qtd = col(8, "QTD_PEDIDOS", "Pedidos", 40);
  colSeleciona = col(9, "SELECIONA", "Imprime", 60);
  colSeleciona->CheckBox = true;
  colSeleciona->Editing = true;
  view_Pedido->AddFooterSummary(peso, skSum, ",0.000");
  view_Pedido->AddFooterSummary(desconto, skSum, ",0.00");
  view_Pedido->AddFooterSummary(valor, skSum, ",0.00");
  view_Pedido->AddFooterSummary(numero, skCount, "0 Pedidos");
  (void)qtd;
  view_Pedido->OnCustomDrawCell = [this](TcxGridDBTableView*, TcxGridDBColumn*, bool selecionada,
                                         TCellStyle& st) {
    if (selecionada) {
      st.FontColor = clWhite;
      st.Color = static_cast<TColor>(6956042);
      return;
    }
    const std::string s = Txt(*MainTable, "SITUACAO_PED");
    for (const TCorSituacao& c : kCores)
      if (s == c.rotulo) st.FontColor = c.cor;
  };
  // Editing the print column posts the row without the header rules.
  view_Pedido->OnEditValueChanged = [this](TcxGridDBTableView*, TcxGridDBColumn* c) {
    if (c == colSeleciona) vSelecao = true;
  };
  view_Pedido->OnFocusedRecordChanged = [this](TObject*) { FocusedRecordChanged(); };
  view_Pedido->OnCellDblClick = [this](TcxGridDBTableView*, TcxGridDBColumn*) {
    B_AlteraClick(B_Altera);
  };
  view_ItemPedido = new TcxGridDBTableView(this);
  view_ItemPedido->SetName("view_ItemPedido");
  view_ItemPedido->SetDataSource(DS_ItemPedido);
  view_ItemPedido->Editing = false;
  auto item = [this](const char* campo, const char* titulo, int largura) {
    return controles::Coluna(view_ItemPedido, campo, titulo, largura);
  };
  item("CODIGO_PRODUTO", "Produto", 100);
  item("DESCRICAO_PRODUTO", "Descrição", 240);
  TcxGridDBColumn* iq = item("QUANTIDADE", "Quantidade", 90);
  TcxGridDBColumn* ip = item("PESO_LIQUIDO", "Peso", 90);
  item("UNIDADE", "Und.", 50);
  item("VALOR_UNITARIO", "Unitário", 80);
  TcxGridDBColumn* it = item("VALOR_TOTAL", "Total", 90);
  TcxGridDBColumn* io = item("QUANTIDADE_ORIGINAL", "Qtde Original", 90);
  view_ItemPedido->AddFooterSummary(it, skSum, ",0.00");
  view_ItemPedido->AddFooterSummary(iq, skSum, ",0.000");
  view_ItemPedido->AddFooterSummary(ip, skSum, ",0.000");
  view_ItemPedido->AddFooterSummary(io, skSum, ",0.000");
  view_Pedido->SetDetail(view_ItemPedido, "SEQUENCIAL_PEDIDO", "SEQUENCIAL_PEDIDO");
  grd_Pedido->SetActiveView(view_Pedido);
  cxGridBandTV = view_Pedido;
}

std::array<TCheckBox*, 8> TF_DigitacaoPedido::CaixasSituacao() const {
  return {cbIncompletos, cbPendentes, cbAprovados, cbEmExpedicao,
          cbFaturados,   cbCancelados, cbReprovados, cbExpedidos};
}

std::int64_t TF_DigitacaoPedido::EmpresaLista() const {
  const int i = ComboEmpresa->ItemIndex();
  return i < 0 ? 0 : static_cast<std::int64_t>(ComboEmpresa->ItemData(i));
}

void TF_DigitacaoPedido::FormCreate(TObject* Sender) {
  TF_EntryGrid5::FormCreate(Sender);
  AplicaFolhasEstilos(*this);
  F_DigitacaoPedido = this;
  SqlItemPedido = Q_ItemPedido->SQL().Text();
  Q_Empresa->Open();
  ComboEmpresa->Items()->Clear();
  const rtl::Variant atual = EmpresaAtual();
  for (Q_Empresa->First(); !Q_Empresa->Eof(); Q_Empresa->Next()) {
    ComboEmpresa->Items()->Add(Txt(*Q_Empresa, "RAZAO_SOCIAL"));
    const auto codigo = static_cast<std::int64_t>(Num(*Q_Empresa, "CODIGO_EMPRESA"));
    ComboEmpresa->SetItemData(ComboEmpresa->Items()->Count() - 1, codigo);
    if (!atual.IsNull() && atual.AsFloat() == static_cast<double>(codigo))
      ComboEmpresa->SetItemIndex(ComboEmpresa->Items()->Count() - 1);
  }
  if (EmpresaLista() > 0) Q_Empresa->Locate("CODIGO_EMPRESA", rtl::Variant(EmpresaLista()));
  ProcessoSimplificadoExpedicaoManual = Num(*Q_Empresa, "EXPEDICAO_MANUAL_SIMPLIFICADA") != 0;
  MainTableOriginal = MainTable->SQL().Text();
  validarGravacaoPedido = true;
  BuscaPermissaoUsuario();
  B_Cancela->SetEnabled(false);
  B_MoverPedido->SetEnabled(false);
  Q_Parametros->ParamByName("CODIGO_EMPRESA")->SetAsFloat(static_cast<double>(EmpresaLista()));
  Q_Parametros->Open();
  vFiltro_digitacao_pedido = Txt(*Q_Parametros, "FILTRO_DIGITACAO_PEDIDO");
  rtl::Variant gerar = LeConfiguracao("gerar_romaneio_pedido");
  vGerarRomaneioPedido = gerar.IsNull() ? 0 : static_cast<int>(gerar.AsInteger());
  B_Carregamento->SetVisible(vGerarRomaneioPedido != 0);
  B_Carregamento->SetEnabled(false);
}

void TF_DigitacaoPedido::FormShow(TObject* Sender) {
  SqlItemPedido = Q_ItemPedido->SQL().Text();
  origem = "CA";
  Data->SetDate(rtl::DateOf(DataServidor()));
  DataFinal->SetDate(Data->Date());
  TF_EntryGrid5::FormShow(Sender);
  Log.clear();
  rtl::Variant controla = LeConfiguracao("controla_numeracao_pedido");
  v_controla_numeracao_pedido = controla.IsNull() ? 0 : static_cast<int>(controla.AsInteger());
  rtl::Variant calculo = LeConfiguracao("calculo_faturamento");
  vCalculoFaturamento = calculo.IsNull() ? "" : calculo.AsString();
  cb_somente_aguardando_liberacao->SetChecked(false);
  pnl_aguardando_liberacao_preco->SetVisible(
      Q_VerificaPermissao->Active() && Num(*Q_VerificaPermissao, "PERMITE_LIBERAR_PRECO_VENDA") == 1);
  ChamadaTelaDetalhe = false;
  try {
    LePreferenciaUsuario(Name(), gbSituacoes);
  } catch (const std::exception&) {
    // A broken preference leaves the boxes as designed.
  }
}

void TF_DigitacaoPedido::FormDestroy(TObject* Sender) {
  TF_EntryGrid5::FormDestroy(Sender);
  if (F_DigitacaoPedido == this) F_DigitacaoPedido = nullptr;
}

void TF_DigitacaoPedido::BuscaPermissaoUsuario() {
  Q_VerificaPermissao->Close();
  Q_VerificaPermissao->Open();
}

std::string TF_DigitacaoPedido::EqpVenda() const {
  return ComboCampo->ItemIndex() == pedidos::cpEquipeVenda ? rtl::Trim(Word_Search->Text())
                                                            : "0";
}

std::string TF_DigitacaoPedido::RegVenda() const {
  std::string t = rtl::Trim(Word_Search->Text());
  return ComboCampo->ItemIndex() == pedidos::cpRegiaoVenda && !t.empty() ? t : "0";
}

pedidos::TFiltroPedidos TF_DigitacaoPedido::Filtro() const {
  pedidos::TFiltroPedidos f;
  f.empresa = EmpresaLista();
  f.campo = ComboCampo->ItemIndex();
  f.operador = ComboOperador->ItemIndex();
  f.texto = Word_Search->Text();
  f.periodo = ComboPeriodo->ItemIndex();
  f.data = Data->Date();
  f.dataFinal = DataFinal->Date();
  f.tipoData = ComboTipoData->ItemIndex();
  auto caixas = CaixasSituacao();
  // kSituacoes order: Incompleto, Pendente, Expedido, Em Expedição, Aprovado, Cancelado,
  // Faturado, Reprovado.
  TCheckBox* ordem[] = {cbIncompletos, cbPendentes, cbExpedidos, cbEmExpedicao,
                        cbAprovados,   cbCancelados, cbFaturados, cbReprovados};
  for (std::size_t i = 0; i < 8; ++i) f.situacoes[i] = ordem[i]->Checked();
  (void)caixas;
  f.somenteAguardandoLiberacao =
      cb_somente_aguardando_liberacao->Enabled() && cb_somente_aguardando_liberacao->Checked() &&
      pnl_aguardando_liberacao_preco->Visible();
  f.consulta = origem == "CO";
  return f;
}

void TF_DigitacaoPedido::B_LocalizaClick(TObject* Sender) {
  TF_EntryGrid5::B_LocalizaClick(Sender);
  MainTable->Close();
  pedidos::MontaPesquisaPedidos(*MainTable, MainTableOriginal, Filtro(), DataServidor());
  BuscaPermissaoUsuario();
  struct TPesquisa {
    TF_DigitacaoPedido& j;
    ~TPesquisa() {
      j.emPesquisa_ = false;
      j.movidoPerguntado_ = rtl::Variant();
    }
  } pesquisa{*this};
  emPesquisa_ = true;
  movidoPerguntado_ = rtl::Variant();
  MainTable->Open();
  MainTable->First();
  AtualizaCancela();
}

void TF_DigitacaoPedido::AtualizaCancela() {
  if (!MainTable->Active() || MainTable->IsEmpty()) {
    B_Cancela->SetEnabled(false);
    B_MoverPedido->SetEnabled(false);
    return;
  }
  const bool cancelado = Txt(*MainTable, "SITUACAO") == "C" &&
                         Txt(*MainTable, "SITUACAO_PEDIDO") == "CA" &&
                         Txt(*MainTable, "CONDICAO_PEDIDO") == "CANCELADO";
  B_Cancela->SetEnabled(DialogoCancelamento && !cancelado &&
                        Num(*Q_VerificaPermissao, "CANCELAR_PEDIDO") == 1);
  B_MoverPedido->SetEnabled(static_cast<bool>(DialogoMover));
}

namespace {

// Money and weights shown the same on the first search as on every other.
void Formata(data::TDataSet& ds, std::initializer_list<const char*> campos, const char* formato) {
  for (const char* c : campos)
    if (data::TField* f = ds.FindField(c)) f->SetDisplayFormat(formato);
}

}  // namespace

void TF_DigitacaoPedido::MainTableAfterOpen() {
  Ativa_Desativa_Botoes();
  Formata(*MainTable,
          {"DESCONTO_PROMOCIONAL", "DESCONTO_ESPECIAL", "DESCONTO_DUPLICATA", "VALOR_FRETE",
           "TOTAL_DESCONTO", "VALOR_TOTAL"},
          ",0.00");
  Formata(*MainTable, {"PESO"}, ",0.000");
  carregarItensPedidos();
  FocusedRecordChanged();
}

void TF_DigitacaoPedido::carregarItensPedidos() {
  if (MainTable->IsEmpty()) {
    Q_ItemPedido->Close();
    return;
  }
  // The keys are read off each row in place: nothing scrolls, so what the list does on a scroll
  // (the move button's caption, the buttons, the clerk's rights read again) runs once, for the
  // row First leaves the clerk on; row by row it asked the database twice per listed order.
  std::vector<rtl::Variant> chaves;
  chaves.reserve(static_cast<std::size_t>(MainTable->RecordCount()));
  data::TField* pedido = MainTable->FieldByName("SEQUENCIAL_PEDIDO");
  for (int i = 0; i < MainTable->RecordCount(); ++i) {
    data::TRowPeek linha(*MainTable, i);
    chaves.push_back(pedido->Value());
  }
  LimpaClausulaIn(2);
  pedidos::MarcaPedidos(Database1(), 2, chaves);
  Q_ItemPedido->Close();
  Q_ItemPedido->SetSQLText(SqlItemPedido);
  SubstituiTextoSQL(*Q_ItemPedido, "/*FILTRO*/",
                    " AND IT.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE "
                    "CHAVE = 2) ");
  Q_ItemPedido->Open();
  Formata(*Q_ItemPedido, {"QUANTIDADE", "PESO_LIQUIDO", "QUANTIDADE_ORIGINAL"}, ",0.000");
  Formata(*Q_ItemPedido, {"VALOR_UNITARIO", "VALOR_TOTAL"}, ",0.00");
  MainTable->First();
}

void TF_DigitacaoPedido::MainTableAfterScroll() {
  if (!MainTable->Active() || MainTable->IsEmpty()) return;
  if (emPesquisa_) {
    const rtl::Variant pedido = MainTable->FieldByName("SEQUENCIAL_PEDIDO")->Value();
    if (!pedido.IsNull() && !movidoPerguntado_.IsNull() &&
        movidoPerguntado_.AsFloat() == pedido.AsFloat())
      return;
    movidoPerguntado_ = pedido;
  }
  bool veioDeMovimento = false;
  if (Txt(*MainTable, "CONDICAO_PEDIDO") != "CANCELADO") {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO WHERE NUMERO_PEDIDO = :N AND CODIGO_EMPRESA = :E"
        " AND CODIGO_EMPRESA_MOVIDO IS NOT NULL");
    q.ParamByName("N")->SetValue(MainTable->FieldByName("NUMERO_PEDIDO")->Value());
    q.ParamByName("E")->SetValue(MainTable->FieldByName("CODIGO_EMPRESA")->Value());
    q.Open();
    veioDeMovimento = q.Fields()[0]->AsInteger() > 0;
  }
  B_MoverPedido->SetCaption(veioDeMovimento ? "Desfazer &Mover" : "&Mover");
  FocusedRecordChanged();
}

void TF_DigitacaoPedido::FocusedRecordChanged() {
  if (!MainTable->Active() || MainTable->IsEmpty()) {
    B_Carregamento->SetEnabled(false);
    return;
  }
  if (!emPesquisa_) BuscaPermissaoUsuario();
  B_Carregamento->SetEnabled(
      Num(*MainTable, "ROM_EXPEDIDO") == 0 &&
      !(Txt(*MainTable, "SITUACAO") == "C" && Txt(*MainTable, "SITUACAO_PEDIDO") == "CA" &&
        Txt(*MainTable, "CONDICAO_PEDIDO") == "CANCELADO"));
  B_Altera->SetEnabled(Valor(*MainTable, "ID_CONTRATO").IsNull());
  Altera1->SetEnabled(B_Altera->Enabled());
  AtualizaCancela();
}

void TF_DigitacaoPedido::habilitarFiltrosPeriodo(bool h) {
  for (TControl* c : std::initializer_list<TControl*>{
           lblPeriodo, ComboTipoData, ComboPeriodo, Data, DataFinal, lblA,
           cb_somente_aguardando_liberacao, gbSituacoes, cbSituacoes})
    c->SetEnabled(h);
  for (TCheckBox* c : CaixasSituacao()) c->SetEnabled(h);
}

void TF_DigitacaoPedido::verificaTodasSituacoes() {
  bool todas = true;
  for (TCheckBox* c : CaixasSituacao()) todas = todas && c->Checked();
  if (!todas) return;
  TNotifyEvent h = cbSituacoes->OnClick;
  cbSituacoes->OnClick = nullptr;
  cbSituacoes->SetChecked(true);
  cbSituacoes->OnClick = h;
}

void TF_DigitacaoPedido::ComboCampoCloseUp() {
  Word_Search->SetText("");
  lbCliente->SetCaption("");
  lbEquipeVendas->SetCaption("");
  lbRegiaoVenda->SetCaption("");
  const int c = ComboCampo->ItemIndex();
  pnPesqCliente->SetVisible(c == pedidos::cpCliente);
  pnPesqEquipeVendas->SetVisible(c == pedidos::cpEquipeVenda);
  pnPesqRegiaoVenda->SetVisible(c == pedidos::cpRegiaoVenda);
  habilitarFiltrosPeriodo(!pedidos::IgnoraPeriodo(c, Word_Search->Text()));
  ComboOperador->SetItemIndex(pedidos::kOperadorIgual);
  if (Word_Search->CanFocus()) Word_Search->SetFocus();
}

void TF_DigitacaoPedido::ComboPeriodoCloseUp() {
  const bool pers = ComboPeriodo->ItemIndex() == pedidos::kPeriodoPersonalizado;
  pnData->SetVisible(pers);
  if (pers && Data->CanFocus()) Data->SetFocus();
}

void TF_DigitacaoPedido::Word_SearchExit() {
  const std::string t = rtl::Trim(Word_Search->Text());
  const int c = ComboCampo->ItemIndex();
  try {
    if (c == pedidos::cpCliente) {
      std::string nome;
      if (!t.empty()) {
        const bool razao = Txt(*Q_Empresa, "TIPO_NOME_CLIENTE") == "R";
        rtl::Variant v = BuscaValor("ZELTA_FIN.CLIENTE", razao ? "RAZAO_SOCIAL" : "NOME_FANTAZIA",
                                    "CODIGO_CLIENTE", rtl::Variant(std::stod(t)));
        nome = v.IsNull() ? "" : v.AsString();
      }
      lbCliente->SetCaption(nome);
    } else if (c == pedidos::cpEquipeVenda) {
      data::TQuery q(&Database1());
      q.SetSQLText(
          "SELECT EV.DESCRICAO FROM ZELTA_VEN.EQUIPE_VENDA EV JOIN ZELTA_VEN.EQUIPE_VENDA_USUARIO U"
          " ON U.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA AND U.USERNAME = USER"
          " WHERE EV.CODIGO_EQUIPE_VENDA = :C");
      q.ParamByName("C")->SetAsFloat(std::stod(pedidos::somenteDigitos(t)));
      q.Open();
      lbEquipeVendas->SetCaption(q.IsEmpty() ? "" : q.Fields()[0]->AsString());
    } else if (c == pedidos::cpRegiaoVenda) {
      std::string nome;
      if (!t.empty()) {
        data::TQuery q(&Database1());
        const bool todas = Num(*Q_VerificaPermissao, "VISUALIZAR_PEDIDOS") != 0;
        q.SetSQLText(std::string("SELECT R.DESCRICAO FROM ZELTA_FIN.REGIAO_VENDA R"
                                 " WHERE R.SEQUENCIAL_REGIAO_VENDA = :R") +
                     (todas ? "" : " AND EXISTS (SELECT 1 FROM ZELTA_FIN.REGIAO_USUARIO U WHERE"
                                   " U.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA AND"
                                   " U.USUARIO = USER)"));
        q.ParamByName("R")->SetAsFloat(std::stod(t));
        q.Open();
        nome = q.IsEmpty() ? "" : q.Fields()[0]->AsString();
      }
      lbRegiaoVenda->SetCaption(nome);
    }
  } catch (const std::exception&) {
    // A name that cannot be looked up leaves the label empty.
    lbCliente->SetCaption("");
    lbEquipeVendas->SetCaption("");
    lbRegiaoVenda->SetCaption("");
  }
}

void TF_DigitacaoPedido::Word_SearchKeyDown(TObject* Sender, Word& Key, TShiftState) {
  if (Key != VK_RETURN && Key != VK_TAB) return;
  if (rtl::Trim(Word_Search->Text()).empty()) return;
  B_LocalizaClick(Sender);
  if (ChamadaTelaDetalhe) return;
  if (ComboCampo->ItemIndex() == pedidos::cpNumeroPedido &&
      ComboOperador->ItemIndex() == pedidos::kOperadorIgual && MainTable->RecordCount() == 1)
    B_AlteraClick(B_Altera);
}

void TF_DigitacaoPedido::cxButton1Click() {
  if (MessageDlg("Deseja salvar as personalização de filtros da tela?", mtConfirmation,
                 {mbYes, mbNo}) != mrYes)
    return;
  GravaPreferenciaUsuario(Name(), gbSituacoes);
  Database1().Commit();
}

void TF_DigitacaoPedido::marcarSelecao(int valor) {
  if (!MainTable->Active() || MainTable->IsEmpty()) return;
  const int linha = MainTable->RecNo();
  for (int r : view_Pedido->VisibleRecords()) {
    MainTable->SetRecNo(r + 1);
    if (static_cast<int>(Num(*MainTable, "SELECIONA")) == valor) continue;
    vSelecao = true;
    MainTable->Edit();
    vSelecao = true;
    MainTable->FieldByName("SELECIONA")->SetAsInteger(valor);
    MainTable->Post();
  }
  MainTable->SetRecNo(linha);
  vSelecao = false;
}

void TF_DigitacaoPedido::inverterSelecao() {
  if (!MainTable->Active() || MainTable->IsEmpty()) return;
  const int linha = MainTable->RecNo();
  for (int r : view_Pedido->VisibleRecords()) {
    MainTable->SetRecNo(r + 1);
    const int atual = static_cast<int>(Num(*MainTable, "SELECIONA"));
    MainTable->Edit();
    vSelecao = true;
    MainTable->FieldByName("SELECIONA")->SetAsInteger(atual == 1 ? 0 : 1);
    MainTable->Post();
  }
  MainTable->SetRecNo(linha);
  vSelecao = false;
}

int TF_DigitacaoPedido::contarSelecionados() const {
  if (!MainTable->Active()) return 0;
  int n = 0;
  for (int r : view_Pedido->VisibleRecords())
    if (view_Pedido->RecordText(r, view_Pedido->VisibleColumnCount() - 1) == "1") ++n;
  return n;
}

void TF_DigitacaoPedido::reabrirPedidos() {
  rtl::Variant chave = MainTable->Active() && !MainTable->IsEmpty()
                           ? MainTable->FieldByName("SEQUENCIAL_PEDIDO")->Value()
                           : rtl::Variant();
  MainTable->Close();
  MainTable->Open();
  if (!chave.IsNull()) MainTable->Locate("SEQUENCIAL_PEDIDO", chave);
}

void TF_DigitacaoPedido::B_PrintClick(TObject*) {
  if (!MainTable->Active() || MainTable->IsEmpty()) return;
  b_Retrair->Click();
  // The marked orders in the grid's order, else the current one.
  LimpaClausulaIn(2);
  if (contarSelecionados() > 0) {
    const int linha = MainTable->RecNo();
    for (int r : view_Pedido->VisibleRecords()) {
      MainTable->SetRecNo(r + 1);
      if (Num(*MainTable, "SELECIONA") == 1)
        InsereClausulaIn(2, MainTable->FieldByName("SEQUENCIAL_PEDIDO")->Value());
    }
    MainTable->SetRecNo(linha);
  } else {
    InsereClausulaIn(2, MainTable->FieldByName("SEQUENCIAL_PEDIDO")->Value());
  }
  if (RelatorioPedidos)
    RelatorioPedidos(*this);
  else
    ShowMessage("A impressão de pedidos estará disponível com o relatório de pedidos.");
}

void TF_DigitacaoPedido::B_CancelaClick(TObject*) {
  if (!MainTable->Active() || MainTable->IsEmpty() || !DialogoCancelamento) return;
  if (MessageDlg("Deseja cancelar o pedido selecionado ?", mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  const rtl::Variant pedido = MainTable->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  data::TQuery b(&Database1());
  b.SetSQLText(
      "SELECT ID_BOLETIM_OCORRENCIA_DEV FROM ZELTA_VEN.BOLETIM_PEDIDO_REFATURADO"
      " WHERE SEQUENCIAL_PEDIDO = :P ORDER BY ID_BOLETIM_OCORRENCIA_DEV");
  b.ParamByName("P")->SetValue(pedido);
  b.Open();
  if (!b.IsEmpty())
    MostraEPara({tmAviso, "",
                 "Não é possivel Cancelar o Pedido " + pedido.AsString() +
                     ", ele esta vinculado ao Boletim de Ocorrencia " + b.Fields()[0]->AsString()});
  if (Txt(*MainTable, "CONDICAO_PEDIDO") == "FATURADO") {
    data::TQuery n(&Database1());
    n.SetSQLText(
        "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :P"
        " AND NVL(SITUACAO, ' ') <> 'C'");
    n.ParamByName("P")->SetValue(pedido);
    n.Open();
    if (n.Fields()[0]->AsInteger() > 0) {
      MessageDlg("É necessário cancelar a(s) nota(s) referente(s) a este pedido! ", mtWarning,
                 {mbOK});
      return;
    }
    if (MessageDlg("Confirma o cancelamento do pedido?", mtConfirmation, {mbYes, mbNo}) != mrYes)
      return;
  }
  Cancela_Pedido(pedido.AsFloat());
  reabrirPedidos();
}

void TF_DigitacaoPedido::verificaPedidoTemRoteirizador(double empresa, double pedido) {
  idRoteirizador = idRoteirizadorPedido = 0;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT ID_RETORNO_ROTEIRIZADOR, ID_RETORNO_ROTEIRIZADOR_PEDIDO"
      " FROM ZELTA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO"
      " WHERE SEQUENCIAL_PEDIDO = :P AND CODIGO_EMPRESA = :E ORDER BY ID_RETORNO_ROTEIRIZADOR_PEDIDO");
  q.ParamByName("P")->SetAsFloat(pedido);
  q.ParamByName("E")->SetAsFloat(empresa);
  q.Open();
  if (q.IsEmpty()) return;
  idRoteirizador = q.Fields()[0]->IsNull() ? 0 : q.Fields()[0]->AsFloat();
  idRoteirizadorPedido = q.Fields()[1]->IsNull() ? 0 : q.Fields()[1]->AsFloat();
}

void TF_DigitacaoPedido::Cancela_Pedido(double pedido) {
  verificaPedidoTemRoteirizador(Num(*MainTable, "CODIGO_EMPRESA"),
                                Num(*MainTable, "SEQUENCIAL_PEDIDO"));
  if (idRoteirizador > 0 &&
      MessageDlg("O pedido que está tentando cancelar está vinculado ao roteirizador " +
                     rtl::FloatToStr(idRoteirizador) + ", deseja realmente cancelar o pedido?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    rtl::Abort();
  DialogoCancelamento(pedido);
}

void TF_DigitacaoPedido::B_MoverPedidoClick(TObject*) {
  if (!MainTable->Active() || MainTable->IsEmpty() || !DialogoMover) return;
  auto aviso = [](const std::string& texto) { MessageDlg(texto, mtWarning, {mbOK}); };
  if (Num(*MainTable, "SEQUENCIAL_ROMANEIO") > 0)
    return aviso("Atenção! Não é possível mover este pedido pois o mesmo já foi adicionado no "
                 "Romaneio " +
                 Txt(*MainTable, "SEQUENCIAL_ROMANEIO") + "! Por favor verifique.");
  if (Txt(*MainTable, "CONDICAO_PEDIDO") == "CANCELADO")
    return aviso(
        "Atenção! Não é possível mover este pedido pois o mesmo encontra-se cancelado! Por favor "
        "verifique.");
  if (Num(*MainTable, "FECHADO") == 0)
    return aviso(
        "Atenção! Não é possível mover este pedido pois o mesmo encontra-se aberto! Por favor "
        "verifique.");
  data::TQuery m(&Database1());
  m.SetSQLText(
      "SELECT CODIGO_EMPRESA_MOVIDO, CODIGO_EMPRESA FROM ZELTA_VEN.PEDIDO"
      " WHERE NUMERO_PEDIDO = :N AND CODIGO_EMPRESA <> :E AND CODIGO_EMPRESA_MOVIDO IS NOT NULL"
      " ORDER BY SEQUENCIAL_PEDIDO");
  m.ParamByName("N")->SetValue(MainTable->FieldByName("NUMERO_PEDIDO")->Value());
  m.ParamByName("E")->SetValue(MainTable->FieldByName("CODIGO_EMPRESA")->Value());
  m.Open();
  if (!m.IsEmpty())
    MostraEPara({tmAviso, "",
                 "Atenção, este pedido foi movido da Empresa " + m.Fields()[0]->AsString() +
                     " para a empresa " + m.Fields()[1]->AsString() +
                     ". Desfaça a movimentação inicial para que seja possível movê-lo para outra "
                     "empresa."});
  DialogoMover(*this, B_MoverPedido->Caption() != "&Mover");
  B_LocalizaClick(B_Localiza);
}
