#include "billing/detail/U_Faturamento_Detalhe_Romaneio.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <thread>
#include <vector>

#include "billing/detail/ComponentesJanela.h"
#include "billing/detail/ArquivoPesagem.h"
#include "frame/routines/Consulta.h"
#include "billing/detail/RemessaArmazenagem.h"
#include "billing/detail/PagamentoFrete.h"
#include "billing/detail/RemessaFormacaoLote.h"
#include "billing/detail/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "billing/detail/U_FaturamentoRemessaFormacaoLote.h"
#include "billing/run/EdicaoRomaneio.h"
#include "billing/detail/FreteRomaneio.h"
#include "billing/detail/ItensRomaneio.h"
#include "billing/detail/TransporteRomaneio.h"
#include "billing/detail/U_ControlePallet.h"
#include "billing/detail/U_Faturamento_Detalhe_RomaneioValePedagio.h"
#include "billing/detail/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "billing/detail/U_Faturamento_Detalhe_Romaneio_Remessa.h"
#include "frame/DataModuleLibrary.h"
#include "frame/forms/U_Login_Confirmacao.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Vcl.h"
#include "billing/detail/U_Faturamento_Detalhe_Romaneio_Componentes.h"

using namespace vcl;
using namespace montagem_detalhe_romaneio;

std::function<void()> TF_Faturamento_Detalhe_Romaneio::EsperaHistoricoCredito = [] {
  std::this_thread::sleep_for(std::chrono::seconds(1));
};

void RegistraFaturamentoDetalheRomaneio() {
  RegistraDetalheRomaneio([](TComponent* owner) -> IDetalheRomaneio* {
    return Create<TF_Faturamento_Detalhe_Romaneio>(owner);
  });
}

// ------------------------------------------------------------------ construction

TF_Faturamento_Detalhe_Romaneio::TF_Faturamento_Detalhe_Romaneio(TComponent* AOwner)
    : TF_DetailGrid2(AOwner) {
  SetName("F_Faturamento_Detalhe_Romaneio");
  SetCaption("Detalhes Romaneio");
  SetWindowState(wsMaximized);
  SetClientWidth(1180);
  SetClientHeight(740);
  B_Novo->SetVisible(false);
  B_Novo->SetEnabled(false);
  Novo1->SetVisible(false);

  auto query = [this](const char* nome) {
    auto* q = Own<data::TQuery>(this, nome, "TQuery");
    q->SetName(nome);
    q->SetDatabase(&Database1());
    return q;
  };
  auto fonte = [this](const char* nome, data::TDataSet* ds) {
    auto* f = Own<data::TDataSource>(this, nome, "TDataSource");
    f->SetDataSet(ds);
    return f;
  };
  Q_Parametros = query("Q_Parametros");
  Q_Parametros->SetSQLText(
      "SELECT NVL(P.IMPORTA_PESOS_PEDIDO, 0) IMPORTA_PESOS_PEDIDO,\n"
      "       NVL(P.CALCULA_FRETE_AUTOMATICO, 0) CALCULA_FRETE_AUTOMATICO,\n"
      "       NVL(P.VALIDAR_TIPO_FRETE_ROMANEIO, 0) VALIDAR_TIPO_FRETE_ROMANEIO,\n"
      "       NVL(P.UTILIZA_CONTROLE_CSN, 0) UTILIZA_CONTROLE_CSN, E.CODIGO_PAIS,\n"
      "       NVL(P.UTILIZA_SELO_FISCAL, 0) UTILIZA_SELO_FISCAL,\n"
      "       NVL(P.INF_NUMERO_LOTE_PRODUTO, 0) INF_NUMERO_LOTE_PRODUTO,\n"
      "       NVL(P.VERSAO_XML_NFE, '3.10') VERSAO_XML_NFE,\n"
      "       NVL(P.ATIVAR_INTEGRACAO_MULTI_CTE, 0) ATIVAR_INTEGRACAO_MULTI_CTE,\n"
      "       P.LAYOUT_INTEGRACAO, NVL(P.UTILIZA_LIMITE_CREDITO_RPL, 0) "
      "UTILIZA_LIMITE_CREDITO_RPL,\n"
      "       NVL(P.VALIDAR_FRETE_PREV_REALIZADO, 0) VALIDAR_FRETE_PREV_REALIZADO,\n"
      "       NVL(P.RETENCAO_ICMS_FRETE, 0) RETENCAO_ICMS_FRETE,\n"
      "       P.RETENCAO_ICMS_FRETE_ALIQUOTA, P.RETENCAO_ICMS_FRETE_CFOP, E.RAMO_ATIVIDADE\n"
      "  FROM ZELTA_FIS.EMPRESA E\n"
      "  LEFT JOIN ZELTA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n"
      " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_ParametrosExportacao = query("Q_ParametrosExportacao");
  Q_ParametrosExportacao->SetSQLText(
      "SELECT MASCARA_NUMERO_CONTAINER FROM ZELTA_VEN.PARAMETRO_EXPORTACAO\n"
      " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_Container = query("Q_Container");
  Q_Container->SetSQLText(
      "SELECT C.SEQUENCIAL_PEDIDO, C.NUMERO_CONTAINER\n"
      "  FROM ZELTA_VEN.CONTAINER C\n"
      "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      " ORDER BY C.ID_CONTAINER");
  Q_PermissaoFuncionario = query("Q_PermissaoFuncionario");
  Q_PermissaoFuncionario->SetSQLText(
      "SELECT U.USUARIO, F.PERMITE_INF_QTDE_GANCHOS_ROMAN, F.PERMITE_INF_QTDE_PALLET_ROMAN\n"
      "  FROM (SELECT USER USUARIO FROM DUAL) U\n"
      "  LEFT JOIN ZELTA_RH.FUNCIONARIO F ON TRIM(F.USERNAME) = TRIM(U.USUARIO)");
  Q_Item_Pedido = query("Q_Item_Pedido");
  Upd_Item_Pedido = Own<data::TUpdateSQL>(this, "Upd_Item_Pedido", "TUpdateSQL");
  PreparaItemPedido(*Q_Item_Pedido, *Upd_Item_Pedido);
  Q_Item_Pedido->AfterOpen = [](data::TDataSet& ds) { FormataItemPedido(ds); };
  Q_Item_Pedido->BeforePost = [this](data::TDataSet& ds) { Q_Item_PedidoBeforePost(ds); };
  Q_Item_Pedido->AfterPost = [this](data::TDataSet& ds) { Q_Item_PedidoAfterPost(ds); };
  Q_Item_Pedido->AfterScroll = [this](data::TDataSet& ds) { Q_Item_PedidoAfterScroll(ds); };
  Q_Item_Pedido->BeforeInsert = [](data::TDataSet&) { rtl::Abort(); };
  Q_TotalItem = query("Q_TotalItem");
  PreparaTotalItem(*Q_TotalItem);
  T_TotalItem = Own<data::TMemoryTable>(this, "T_TotalItem", "TMemoryTable");
  T_TotalItem->FieldDefs().Add("VALOR_TOTAL", data::ftFloat);
  T_TotalItem->AfterOpen = [](data::TDataSet& ds) { FormataItemPedido(ds); };
  Q_Credito_Cliente = query("Q_Credito_Cliente");
  Q_Credito_Cliente->AfterOpen = [](data::TDataSet& ds) { FormataCreditoCliente(ds); };
  Q_Cliente = query("Q_Cliente");
  Q_Cliente->SetSQLText(
      "SELECT E.TIPO_ENTIDADE, C.TIPO_LIMITE_PEDIDO\n"
      "  FROM ZELTA_VEN.PEDIDO P\n"
      "  JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
      "  LEFT JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      " ORDER BY P.SEQUENCIAL_PEDIDO");
  Q_UF = query("Q_UF");
  PreparaUF(*Q_UF);
  Q_ModalidadePadrao = query("Q_ModalidadePadrao");
  PreparaModalidadePadrao(*Q_ModalidadePadrao);
  Q_TIpoOperacaoTransportadora = query("Q_TIpoOperacaoTransportadora");
  Q_TIpoOperacaoTransportadora->SetSQLText(
      "SELECT ID_TIPO_OPERACAO_TRANSP,\n"
      "       CODIGO_INTEGRACAO_MULTICTE || ' - ' || DESCRICAO DESCRICAO\n"
      "  FROM ZELTA_VEN.TIPO_OPERACAO_TRANSP ORDER BY CODIGO_INTEGRACAO_MULTICTE");
  Q_ItensSemLeitorLurvane = query("Q_ItensSemLeitorLurvane");
  PreparaItensSemLeitorLurvane(*Q_ItensSemLeitorLurvane);
  Q_ItensSemLeitorLurvane->AfterOpen = [](data::TDataSet& ds) { FormataItensSemLeitorLurvane(ds); };
  Q_ItensSemLeitorLurvane->BeforeInsert = [](data::TDataSet&) { rtl::Abort(); };
  Q_ItensSemLeitorLurvane->BeforePost = [this](data::TDataSet& ds) {
    Q_ItensSemLeitorLurvaneBeforePost(ds);
  };
  Q_ItensSemLeitorLurvane->AfterPost = [this](data::TDataSet& ds) {
    Q_ItensSemLeitorLurvaneAfterPost(ds);
  };
  Q_TotalItensLurvane = query("Q_TotalItensLurvane");
  PreparaTotalItensLurvane(*Q_TotalItensLurvane);
  Q_TotalItensLurvane->AfterOpen = [](data::TDataSet& ds) { FormataItensSemLeitorLurvane(ds); };
  DS_ItensSemLeitorLurvane = fonte("DS_ItensSemLeitorLurvane", Q_ItensSemLeitorLurvane);
  DS_TotalItensLurvane = fonte("DS_TotalItensLurvane", Q_TotalItensLurvane);
  Q_TipoCarga = query("Q_TipoCarga");
  Q_TipoCarga->SetSQLText(
      "SELECT CODIGO \"Código\", DESCRICAO \"Descrição\" FROM ZELTA_FIS.V_TIPO_CARGA ORDER BY 1");
  Q_CteValePedagio = query("Q_CteValePedagio");
  UPD_CteValePedagio = Own<data::TUpdateSQL>(this, "UPD_CteValePedagio", "TUpdateSQL");
  PreparaValePedagio(*Q_CteValePedagio, *UPD_CteValePedagio);
  Q_CteValePedagio->AfterOpen = [](data::TDataSet& ds) {
    ds.FieldByName("VALOR")->SetDisplayFormat("#,0.00");
  };
  DS_TipoCarga = fonte("DS_TipoCarga", Q_TipoCarga);
  DS_CteValePedagio = fonte("DS_CteValePedagio", Q_CteValePedagio);
  Q_Certificado = query("Q_Certificado");
  Q_Certificado->SetSQLText(
      "SELECT C.ID_ROMANEIO_CERTIFICADO, C.SEQUENCIAL_ROMANEIO, C.CERTIFICADO_SANITARIO_NACIONAL\n"
      "  FROM ZELTA_VEN.ROMANEIO_CERTIFICADO C\n"
      " WHERE C.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      " ORDER BY C.ID_ROMANEIO_CERTIFICADO");
  Q_Certificado->SetCachedUpdates(true);
  UpdateSQLCertificado = Own<data::TUpdateSQL>(this, "UpdateSQLCertificado", "TUpdateSQL");
  Q_Certificado->SetUpdateObject(UpdateSQLCertificado);
  UpdateSQLCertificado->InsertSQL().SetText(
      "INSERT INTO ZELTA_VEN.ROMANEIO_CERTIFICADO (ID_ROMANEIO_CERTIFICADO, SEQUENCIAL_ROMANEIO,\n"
      " CERTIFICADO_SANITARIO_NACIONAL) VALUES (:ID_ROMANEIO_CERTIFICADO, :SEQUENCIAL_ROMANEIO,\n"
      " :CERTIFICADO_SANITARIO_NACIONAL)");
  UpdateSQLCertificado->ModifySQL().SetText(
      "UPDATE ZELTA_VEN.ROMANEIO_CERTIFICADO SET ID_ROMANEIO_CERTIFICADO = "
      ":ID_ROMANEIO_CERTIFICADO,\n"
      " SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO,\n"
      " CERTIFICADO_SANITARIO_NACIONAL = :CERTIFICADO_SANITARIO_NACIONAL\n"
      " WHERE ID_ROMANEIO_CERTIFICADO = :OLD_ID_ROMANEIO_CERTIFICADO");
  UpdateSQLCertificado->DeleteSQL().SetText(
      "DELETE FROM ZELTA_VEN.ROMANEIO_CERTIFICADO\n"
      " WHERE ID_ROMANEIO_CERTIFICADO = :OLD_ID_ROMANEIO_CERTIFICADO\n"
      "   AND SEQUENCIAL_ROMANEIO = :OLD_SEQUENCIAL_ROMANEIO");
  Q_Certificado->OnNewRecord = [this](data::TDataSet& ds) {
    ds.FieldByName("ID_ROMANEIO_CERTIFICADO")
        ->SetAsInteger(ProximoSequencial("ZELTA_VEN.SQ_ROMANEIO_CERTIFICADO"));
    ds.FieldByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(Romaneio_());
  };
  Q_Certificado->BeforePost = [](data::TDataSet& ds) {
    // A row without a number is dropped, not written.
    if (rtl::Trim(TextoDe(ds.FieldByName("CERTIFICADO_SANITARIO_NACIONAL"))).empty()) {
      ds.Cancel();
      rtl::Abort();
    }
  };
  Q_Certificado->AfterPost = [this](data::TDataSet&) {
    Q_Certificado->ApplyUpdates();
    Q_Certificado->CommitUpdates();
  };
  Q_Certificado->AfterDelete = [this](data::TDataSet&) {
    Q_Certificado->ApplyUpdates();
    Q_Certificado->CommitUpdates();
  };
  DS_Certificado = fonte("DS_Certificado", Q_Certificado);
  DS_Item_Pedido = fonte("DS_Item_Pedido", Q_Item_Pedido);
  DS_TotalItem = fonte("DS_TotalItem", T_TotalItem);
  DsQ_Credito_Cliente = fonte("DsQ_Credito_Cliente", Q_Credito_Cliente);
  DS_UF = fonte("DS_UF", Q_UF);
  DS_ModalidadePadrao = fonte("DS_ModalidadePadrao", Q_ModalidadePadrao);
  DS_TipoOperacao = fonte("DS_TipoOperacao", Q_TIpoOperacaoTransportadora);

  Q_FretePedidoAutomatico = query("Q_FretePedidoAutomatico");
  UPD_FretePedidoAutomatico =
      Own<data::TUpdateSQL>(this, "UPD_FretePedidoAutomatico", "TUpdateSQL");
  PreparaFretePedidoAutomatico(*Q_FretePedidoAutomatico, *UPD_FretePedidoAutomatico);
  Q_FretePedidoAutomatico->AfterOpen = [this](data::TDataSet& ds) {
    TotalFreteDosPedidos(ds, "VALOR_FRETE_PAGAR_TOTAL");
  };
  // Each post is written at once.
  Q_FretePedidoAutomatico->AfterPost = [this](data::TDataSet&) {
    Q_FretePedidoAutomatico->ApplyUpdates();
    Q_FretePedidoAutomatico->CommitUpdates();
  };
  Q_FretePedidoAutomatico->AfterScroll = [this](data::TDataSet&) { CelulasFreteAutomatico(); };
  Q_FretePedidoAutomatico->BeforeInsert = [](data::TDataSet&) { rtl::Abort(); };
  Q_PedidoFrete = query("Q_PedidoFrete");
  Upd_PedidoFrete = Own<data::TUpdateSQL>(this, "Upd_PedidoFrete", "TUpdateSQL");
  PreparaPedidoFrete(*Q_PedidoFrete, *Upd_PedidoFrete);
  Q_PedidoFrete->AfterOpen = [this](data::TDataSet& ds) {
    TotalFreteDosPedidos(ds, "TOTAL_FRETE_PAGAR");
  };
  Q_PedidoFrete->BeforePost = [this](data::TDataSet& ds) {
    oldRateioFreteManual = ds.FieldByName("RATEIO_FRETE")->OldValue();
  };
  Q_PedidoFrete->AfterPost = [this](data::TDataSet& ds) { Q_PedidoFreteAfterPost(ds); };
  Q_PedidoFrete->AfterScroll = [this](data::TDataSet& ds) {
    if (colFreteCliente)
      colFreteCliente->Editing = Numero(ds.FieldByName("HABILITA_FRETE_CLIENTE")) != 0;
  };
  Q_PedidoFrete->BeforeInsert = [](data::TDataSet&) { rtl::Abort(); };
  Q_ValoresTelaAutomatico = query("Q_ValoresTelaAutomatico");
  PreparaValoresTelaAutomatico(*Q_ValoresTelaAutomatico);
  Qr_TipoTabelaFrete = query("Qr_TipoTabelaFrete");
  PreparaTipoTabelaFrete(*Qr_TipoTabelaFrete);
  Q_Distancia_km = query("Q_Distancia_km");
  PreparaDistanciaKm(*Q_Distancia_km);
  Q_TabelaPreco = query("Q_TabelaPreco");
  PreparaTabelaPreco(*Q_TabelaPreco);
  Q_ValorFrete = query("Q_ValorFrete");
  PreparaValorFrete(*Q_ValorFrete);
  Q_VerificaTipoTabelaFrete = query("Q_VerificaTipoTabelaFrete");
  PreparaVerificaTipoTabelaFrete(*Q_VerificaTipoTabelaFrete);
  DS_FretePedidoAutomatico = fonte("DS_FretePedidoAutomatico", Q_FretePedidoAutomatico);
  DS_PedidoFrete = fonte("DS_PedidoFrete", Q_PedidoFrete);
  Q_PagamentoFrete = query("Q_PagamentoFrete");
  UPD_PagamentoFrete = Own<data::TUpdateSQL>(this, "UPD_PagamentoFrete", "TUpdateSQL");
  PreparaPagamentoFrete(*Q_PagamentoFrete, *UPD_PagamentoFrete);
  Q_PagamentoFrete->AfterOpen = [](data::TDataSet& ds) {
    for (const char* c : {"VALOR_TOTAL_FRETE", "VALOR_CONTRATO", "VALOR_ADIANTAMENTO"})
      ds.FieldByName(c)->SetDisplayFormat(",0.00");
  };
  Q_PagamentoFrete->OnNewRecord = [this](data::TDataSet& ds) {
    ds.FieldByName("ID_ROMANEIO_PAGAMENTO_FRETE")
        ->SetAsInteger(ProximoSequencial("ZELTA_FIS.SQ_ROMANEIO_PAGAMENTO_FRETE"));
    ds.FieldByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(Romaneio_());
    for (const char* c : {"VALOR_CONTRATO", "VALOR_ADIANTAMENTO", "TRANSPORTE_ALTO_DESEMPENHO",
                          "PERMITE_ANTECIPAR_ADIANTAMENTO"})
      ds.FieldByName(c)->SetAsInteger(0);
    ds.FieldByName("ANTECIPACAO_PARCELA")->SetAsString("0");
  };
  Q_PagamentoFrete->BeforePost = [this](data::TDataSet& ds) {
    if (std::optional<std::string> recusa = ConferePagamentoFrete(ds)) Para({tmErro, "", *recusa});
  };
  DS_PagamentoFrete = fonte("DS_PagamentoFrete", Q_PagamentoFrete);
  Q_ItemPedidoExportacao = query("Q_ItemPedidoExportacao");
  UPD_ItemPedidoExportacao = Own<data::TUpdateSQL>(this, "UPD_ItemPedidoExportacao", "TUpdateSQL");
  PreparaItemPedidoExportacao(*Q_ItemPedidoExportacao, *UPD_ItemPedidoExportacao);
  Q_ItemPedidoExportacao->AfterOpen = [](data::TDataSet& ds) {
    for (const char* c : {"QUANTIDADE_ENVIADA", "QUANTIDADE_EXPORTADA"})
      ds.FieldByName(c)->SetDisplayFormat(",0.000");
  };
  DS_ItemPedidoExportacao = fonte("DS_ItemPedidoExportacao", Q_ItemPedidoExportacao);
  Q_Inconsistencias = query("Q_Inconsistencias");
  Q_Inconsistencias->SetSQLText(
      "SELECT DISTINCT D.ID_ROMANEIO_DIVERGENCIA, D.TIPO, D.DESCRICAO\n"
      "  FROM ZELTA_VEN.ROMANEIO_DIVERGENCIA D\n"
      " WHERE D.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      " ORDER BY D.ID_ROMANEIO_DIVERGENCIA");
  DS_Inconsistencias = fonte("DS_Inconsistencias", Q_Inconsistencias);
  Q_Funcionario = query("Q_Funcionario");
  Q_Funcionario->SetSQLText(
      "SELECT NVL(PERMITE_FECHAMENTO_FRETE_VENDA, 0) PERMITE_FECHAMENTO_FRETE_VENDA\n"
      "  FROM ZELTA_RH.FUNCIONARIO WHERE TRIM(USERNAME) = TRIM(:USUARIO)");

  // Tool bar.
  // The switch that arms the import says what it arms; the button right after it, which runs
  // the armed import, shows only its picture, so the strip reads "Importar Pesos" once (and the
  // box is no longer over the hidden "Novo" at the strip's start).
  CheckBox1 = Cria<TCheckBox>(this, ToolBar1, "CheckBox1");
  CheckBox1->SetCaption("Importar Pesos");
  CheckBox1->SetWidth(130);
  CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
  b_ImportaPesos = NovoBotaoFerramenta(this, ToolBar1, "b_ImportaPesos", "",
                                       "Importar os pesos dos arquivos da balança");
  b_ImportaPesos->SetGlyph(TStockGlyph::Ok);
  b_ImportaPesos->SetWidth(std::max(b_ImportaPesos->PreferredWidth(), ToolBar1->ButtonHeight));
  b_ImportaPesos->SetEnabled(false);
  b_ImportaPesos->OnClick = [this](TObject* s) { b_ImportaPesosClick(s); };
  b_CalcularFrete =
      NovoBotaoFerramenta(this, ToolBar1, "b_CalcularFrete", "Calcular Frete",
                          "Calcular o frete dos pedidos pela tabela da transportadora");
  b_CalcularFrete->OnClick = [this](TObject* s) { b_CalcularFreteClick(s); };
  b_FecharFrete = NovoBotaoFerramenta(this, ToolBar1, "b_FecharFrete", "Fechar Frete",
                                      "Fechar / Reabrir o cálculo do frete");
  b_FecharFrete->OnClick = [this](TObject* s) { b_FecharFreteClick(s); };
  for (TSpeedButton* b : {b_CalcularFrete, b_FecharFrete}) {
    b->SetEnabled(false);
    b->SetShowHint(true);
  }
  btnEncerrar = NovoBotaoFerramenta(this, ToolBar1, "btnEncerrar", kFechar,
                                    "Encerrar / Reabrir Encerramento do Frete");
  btnEncerrar->OnClick = [this](TObject* s) { btnEncerrarClick(s); };
  btnControlePallet = NovoBotaoFerramenta(this, ToolBar1, "btnControlePallet", "&Controle Pallet",
                                          "Quantidade de pallets por pedido");
  btnControlePallet->OnClick = [this](TObject* s) { btnControlePalletClick(s); };

  pgc_dados_gerais = Cria<TPageControl>(this, this, "pgc_dados_gerais");
  pgc_dados_gerais->SetAlign(alClient);
  pgc_dados_gerais->OnChange = [this](TObject* s) { pgc_dados_geraisChange(s); };
  TBS_dados_gerais = Cria<TTabSheet>(this, pgc_dados_gerais, "TBS_dados_gerais");
  TBS_dados_gerais->SetPageControl(pgc_dados_gerais);
  TBS_dados_gerais->SetCaption("Dados Gerais");
  TBS_frete = Cria<TTabSheet>(this, pgc_dados_gerais, "TBS_frete");
  TBS_frete->SetPageControl(pgc_dados_gerais);
  TBS_frete->SetCaption("Frete");
  MontaCabecalho();
  // The "Frete" page is built when the window first opens in freight mode: shown only then,
  // its grids and panels are a good part of what building the window costs.
  MontaItens();
  MontaCredito();
  MontaItensSemLeitorLurvane();
  MontaTransporte();
  MontaCertificados();
  OnKeyDown = [this](TObject*, Word& k, TShiftState) {
    if (k != VK_F3) return;
    TWinControl* a = ActiveControl();
    std::pair<TWinControl*, TSpeedButton*> pares[] = {
        {DBEdit2, b_transportadora},      {DBEdit7, b_veiculo},
        {DBEdit8, b_motorista},           {DBEdit9, b_entregador},
        {DBE_Entregador2, b_entregador2}, {DBEdit13, btn_pesagem},
        {DBEdit15, b_setor_entrega},      {edtNotaRetorno, SpeedButton1}};
    for (auto [edit, botao] : pares)
      if (a == edit) {
        k = 0;
        botao->Click();
      }
  };
}

void TF_Faturamento_Detalhe_Romaneio::MontaCabecalho() {
  data::TDataSource* ds = Faturamento().FonteRomaneio();
  pnlPainelDados = Cria<TPanel>(this, TBS_dados_gerais, "pnlPainelDados");
  pnlPainelDados->SetBevelOuter(bvNone);
  pnlPainelDados->SetAlign(alTop);
  pnlPainelDados->SetHeight(256);

  PanelNumeroRomaneio = Cria<TPanel>(this, pnlPainelDados, "PanelNumeroRomaneio");
  PanelNumeroRomaneio->SetBounds(4, 4, 760, 60);
  Rotulo(this, PanelNumeroRomaneio, "lblRomaneio", "Romaneio", 8, 4);
  DBText1 =
      CampoDB<TDBText>(this, PanelNumeroRomaneio, "DBText1", ds, "SEQUENCIAL_ROMANEIO", 8, 24, 80);
  Rotulo(this, PanelNumeroRomaneio, "lblTransportadora", "Transportadora", 100, 4);
  DBEdit2 = CampoDB<TDBEdit>(this, PanelNumeroRomaneio, "DBEdit2", ds, "SEQUENCIAL_TRANSPORTADORA",
                             100, 24, 70);
  b_transportadora = BotaoBusca(this, PanelNumeroRomaneio, "b_transportadora", 172, 24);
  DBText5 =
      CampoDB<TDBText>(this, PanelNumeroRomaneio, "DBText5", ds, "RAZAO_SOCIAL", 202, 28, 200);
  Rotulo(this, PanelNumeroRomaneio, "lblModalidade", "Modalidade Frete", 406, 4);
  dblkModalidadeFrete = CampoDB<TDBLookupComboBox>(this, PanelNumeroRomaneio, "dblkModalidadeFrete",
                                                   ds, "CODIGO_MODALIDADE_FRETE", 406, 24, 348);
  dblkModalidadeFrete->SetListSource(DS_ModalidadePadrao);
  dblkModalidadeFrete->KeyField = "CODIGO_MODALIDADE_FRETE";
  dblkModalidadeFrete->ListField = "DESCRICAO";

  // The delivery sector prices the load's freight: shown only when the freight is calculated
  // from the carrier's set-up.
  PanelSetorEntrega = Cria<TPanel>(this, pnlPainelDados, "PanelSetorEntrega");
  PanelSetorEntrega->SetBounds(4, 66, 760, 36);
  PanelSetorEntrega->SetCaption("");
  PanelSetorEntrega->SetVisible(false);
  Rotulo(this, PanelSetorEntrega, "lblSetorEntrega", "Setor Entrega", 8, 10, 100);
  DBEdit15 =
      CampoDB<TDBEdit>(this, PanelSetorEntrega, "DBEdit15", ds, "CODIGO_SETOR_ENTREGA", 110, 6, 70);
  b_setor_entrega = BotaoBusca(this, PanelSetorEntrega, "b_setor_entrega", 182, 6);
  DBText16 = CampoDB<TDBText>(this, PanelSetorEntrega, "DBText16", ds, "DESCRICAO_SETOR_ENTREGA",
                              214, 10, 540);
  DBEdit15->OnExit = [this](TObject* s) { DBEdit15Exit(s); };
  b_setor_entrega->OnClick = [this](TObject* s) { b_setor_entregaClick(s); };

  // Its controls end 22 pixels short of its edge: the fiscal seal narrows it by that much.
  Panel1 = Cria<TPanel>(this, pnlPainelDados, "Panel1");
  Panel1->SetBounds(4, 66, 760, 188);
  Rotulo(this, Panel1, "lblLacre", "Lacre", 8, 4);
  DBEdit6 = CampoDB<TDBEdit>(this, Panel1, "DBEdit6", ds, "NUMERO_LACRE", 8, 22, 150);
  Rotulo(this, Panel1, "lblHorarioLacre", "Horário Lacre", 166, 4);
  cxDBTimeEdit1 = CampoDB<TDBEdit>(this, Panel1, "cxDBTimeEdit1", ds, "HORARIO_LACRE", 166, 22, 80);
  cxDBTimeEdit1->SetEditMask("!90:00;1;_");
  Rotulo(this, Panel1, "lblCertificado", "Número Certificado", 254, 4);
  DBEdit3 = CampoDB<TDBEdit>(this, Panel1, "DBEdit3", ds, "NUMERO_CERTIFICADO", 254, 22, 150);
  Rotulo(this, Panel1, "lblPedidoCTe", "Pedido CT-e", 412, 4);
  lblPedidoCTe = static_cast<TLabel*>(FindComponent("lblPedidoCTe"));
  edtPedidoCTe = CampoDB<TDBEdit>(this, Panel1, "edtPedidoCTe", ds, "ID_CTE_PEDIDO", 412, 22, 90);
  btnPesquisaPedidoCTe = BotaoBusca(this, Panel1, "btnPesquisaPedidoCTe", 504, 22);
  lblTipoOperacao = Rotulo(this, Panel1, "lblTipoOperacao", "Tipo Operação", 540, 4);
  cmbTipoOperacaoTransportadora = CampoDB<TDBLookupComboBox>(
      this, Panel1, "cmbTipoOperacaoTransportadora", ds, "ID_TIPO_OPERACAO_TRANSP", 540, 22, 188);
  cmbTipoOperacaoTransportadora->SetListSource(DS_TipoOperacao);
  cmbTipoOperacaoTransportadora->KeyField = "ID_TIPO_OPERACAO_TRANSP";
  cmbTipoOperacaoTransportadora->ListField = "DESCRICAO";

  struct Pessoa {
    const char* rotulo;
    const char* edit;
    const char* botao;
    const char* texto;
    const char* campo;
    const char* nome;
  };
  Rotulo(this, Panel1, "lblVeiculo", "Veículo", 8, 50);
  DBEdit7 = CampoDB<TDBEdit>(this, Panel1, "DBEdit7", ds, "CODIGO_VEICULO", 8, 68, 70);
  b_veiculo = BotaoBusca(this, Panel1, "b_veiculo", 80, 68);
  DBText4 = CampoDB<TDBText>(this, Panel1, "DBText4", ds, "VEICULO_DESCRICAO", 110, 72, 250);
  Rotulo(this, Panel1, "lblMotorista", "Motorista", 370, 50);
  DBEdit8 = CampoDB<TDBEdit>(this, Panel1, "DBEdit8", ds, "CODIGO_MOTORISTA", 370, 68, 70);
  b_motorista = BotaoBusca(this, Panel1, "b_motorista", 442, 68);
  DBText6 = CampoDB<TDBText>(this, Panel1, "DBText6", ds, "MOTORISTA_NOME", 472, 72, 256);
  Rotulo(this, Panel1, "lblEntregador", "Entregador 1", 8, 96);
  DBEdit9 = CampoDB<TDBEdit>(this, Panel1, "DBEdit9", ds, "CODIGO_ENTREGADOR", 8, 114, 70);
  b_entregador = BotaoBusca(this, Panel1, "b_entregador", 80, 114);
  DBText10 = CampoDB<TDBText>(this, Panel1, "DBText10", ds, "ENTREGADOR_NOME", 110, 118, 250);
  Rotulo(this, Panel1, "lblEntregador2", "Entregador 2", 370, 96);
  DBE_Entregador2 =
      CampoDB<TDBEdit>(this, Panel1, "DBE_Entregador2", ds, "CODIGO_ENTREGADOR2", 370, 114, 70);
  b_entregador2 = BotaoBusca(this, Panel1, "b_entregador2", 442, 114);
  DBText13 = CampoDB<TDBText>(this, Panel1, "DBText13", ds, "ENTREGADOR_NOME2", 472, 118, 256);
  Rotulo(this, Panel1, "lblCarreta1", "Placa 1a. Carreta", 8, 142);
  DBEdit17 = CampoDB<TDBEdit>(this, Panel1, "DBEdit17", ds, "PLACA_CARRETA", 8, 158, 110);
  Rotulo(this, Panel1, "lblCarreta2", "Placa 2a. Carreta", 128, 142);
  DBEdit18 = CampoDB<TDBEdit>(this, Panel1, "DBEdit18", ds, "PLACA_CARRETA2", 128, 158, 110);
  for (TDBEdit* e : {DBEdit17, DBEdit18}) e->SetCharCase(ecUpperCase);
  Rotulo(this, Panel1, "lblPesagem", "Pesagem", 248, 142);
  DBEdit13 = CampoDB<TDBEdit>(this, Panel1, "DBEdit13", ds, "ID_PESAGEM", 248, 158, 80);
  btn_pesagem = BotaoBusca(this, Panel1, "btn_pesagem", 330, 158);

  pnlPlacaVeiculo = Cria<TPanel>(this, Panel1, "pnlPlacaVeiculo");
  pnlPlacaVeiculo->SetBevelOuter(bvNone);
  pnlPlacaVeiculo->SetBounds(366, 140, 190, 44);
  Rotulo(this, pnlPlacaVeiculo, "lblPlaca", "Placa Veículo / UF", 0, 2);
  DBEdit1 = CampoDB<TDBEdit>(this, pnlPlacaVeiculo, "DBEdit1", ds, "PLACA_VEICULO", 0, 18, 110);
  DBEdit1->SetCharCase(ecUpperCase);
  cmbUF = CampoDB<TDBLookupComboBox>(this, pnlPlacaVeiculo, "cmbUF", ds, "UF_PLACA", 116, 18, 70);
  cmbUF->SetListSource(DS_UF);
  cmbUF->KeyField = "UF";
  cmbUF->ListField = "UF";

  Panel2 = Cria<TPanel>(this, Panel1, "Panel2");
  Panel2->SetBevelOuter(bvNone);
  Panel2->SetBounds(558, 140, 176, 44);
  Rotulo(this, Panel2, "lblGanchos", "Qtde. Ganchos", 0, 2, 88);
  DBEdit4 = CampoDB<TDBEdit>(this, Panel2, "DBEdit4", ds, "QUANTIDADE_GANCHO", 0, 18, 80);
  Rotulo(this, Panel2, "lblPallet", "Qtde. Pallet", 90, 2, 86);
  DBEdit5 = CampoDB<TDBEdit>(this, Panel2, "DBEdit5", ds, "QUANTIDADE_PALLET", 90, 18, 80);
  DBEdit5->OnKeyPress = [this](TObject*, char16_t& k) {
    if (Numero(Campo("ATIVAR_CONTROLE_PALLET")) != 1) return;
    k = 0;
    MostraMensagemEmDialogo({tmInformacao, "",
                             "Atenção! O controle de pallet está ativo, informe a quantidade de "
                             "pallets clicando no botão Controle Pallet! "});
  };
  // The fiscal seal takes a line of its own under the plates.
  lblSeloFiscal = Rotulo(this, Panel1, "lblSeloFiscal", "Selo Fiscal", 8, 188);
  DBEdit16 = CampoDB<TDBEdit>(this, Panel1, "DBEdit16", ds, "SELO_FISCAL_NUMERO", 8, 204, 110);
  DBEdit19 = CampoDB<TDBEdit>(this, Panel1, "DBEdit19", ds, "SELO_FISCAL_DIGITO", 122, 204, 40);
  lblSerieSeloFiscal = Rotulo(this, Panel1, "lblSerieSeloFiscal", "Série", 170, 188);
  DBEdit20 = CampoDB<TDBEdit>(this, Panel1, "DBEdit20", ds, "SELO_FISCAL_SERIE", 170, 204, 70);
  for (TDBEdit* e : {DBEdit16, DBEdit19, DBEdit20}) e->SetCharCase(ecUpperCase);
  MontaContainer(ds);
  ExibeSeloFiscal(false);
  pnlPainelDados->OnResize = [this](TObject*) { ArrumaCabecalho(); };

  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  DBEdit7->OnExit = [this](TObject* s) { DBEdit7Exit(s); };
  DBEdit8->OnExit = [this](TObject* s) { DBEdit8Exit(s); };
  DBEdit9->OnExit = [this](TObject* s) { DBEdit9Exit(s); };
  DBE_Entregador2->OnExit = [this](TObject* s) { DBE_Entregador2Exit(s); };
  DBEdit13->OnExit = [this](TObject* s) { DBEdit13Exit(s); };
  cmbUF->OnExit = [this](TObject* s) { cmbUFExit(s); };
  b_transportadora->OnClick = [this](TObject* s) { b_transportadoraClick(s); };
  b_veiculo->OnClick = [this](TObject* s) { b_veiculoClick(s); };
  b_motorista->OnClick = [this](TObject* s) { b_motoristaClick(s); };
  b_entregador->OnClick = [this](TObject* s) { b_entregadorClick(s); };
  b_entregador2->OnClick = [this](TObject* s) { b_entregador2Click(s); };
  btn_pesagem->OnClick = [this](TObject* s) { btn_pesagemClick(s); };
  edtPedidoCTe->OnExit = [this](TObject* s) { edtPedidoCTeExit(s); };
  btnPesquisaPedidoCTe->OnClick = [this](TObject* s) { btnPesquisaPedidoCTeClick(s); };
  FirstTabField = DBEdit2;
}

void TF_Faturamento_Detalhe_Romaneio::MontaContainer(data::TDataSource* ds) {
  Panel5 = Cria<TPanel>(this, pnlPainelDados, "Panel5");
  Panel5->SetBounds(4, 256, 760, 50);
  Panel5->SetVisible(false);
  Rotulo(this, Panel5, "lblNumeroContainer", "Número Container", 8, 4);
  DBEdit11 = CampoDB<TDBEdit>(this, Panel5, "DBEdit11", ds, "NUMERO_CONTAINER", 8, 22, 180);
  Rotulo(this, Panel5, "lblLacreAgencia", "Lacre Agência", 196, 4);
  DBEdit12 = CampoDB<TDBEdit>(this, Panel5, "DBEdit12", ds, "NUMERO_LACRE_AGENCIA", 196, 22, 180);
  Rotulo(this, Panel5, "lblLacreNavio", "Lacre Navio", 384, 4);
  dbEdtLacreNavio =
      CampoDB<TDBEdit>(this, Panel5, "dbEdtLacreNavio", ds, "LACRE_NAVIO", 384, 22, 180);
  Rotulo(this, Panel5, "lblLacreInspecao", "Lacre Inspeção", 572, 4);
  dbEdtLacreInsp =
      CampoDB<TDBEdit>(this, Panel5, "dbEdtLacreInsp", ds, "LACRE_INSPECAO", 572, 22, 180);
}

void TF_Faturamento_Detalhe_Romaneio::AlteraRegistro(data::TQuery& q) {
  TDetailGridComum::AlteraRegistro(q);
}

void TF_Faturamento_Detalhe_Romaneio::FocaLacre() {
  if (DBEdit6->CanFocus()) DBEdit6->SetFocus();
}

void TF_Faturamento_Detalhe_Romaneio::FocaPedidoCTe() {
  if (edtPedidoCTe->CanFocus()) edtPedidoCTe->SetFocus();
}

// ------------------------------------------------------------------ helpers

IFaturamentoDoDetalhe& TF_Faturamento_Detalhe_Romaneio::Faturamento() const {
  return *FaturamentoDoDetalhe;
}

data::TField* TF_Faturamento_Detalhe_Romaneio::Campo(const char* nome) const {
  return MainTable ? MainTable->FindField(nome) : nullptr;
}

std::int64_t TF_Faturamento_Detalhe_Romaneio::Romaneio_() const {
  return static_cast<std::int64_t>(Numero(Campo("SEQUENCIAL_ROMANEIO")));
}

std::string TF_Faturamento_Detalhe_Romaneio::Parametro(const char* coluna) const {
  if (!Q_Parametros->Active() || Q_Parametros->IsEmpty()) return "";
  return TextoDe(Q_Parametros->FindField(coluna));
}

void TF_Faturamento_Detalhe_Romaneio::EditaRomaneio() {
  if (!Romaneio().Editing()) Romaneio().Edit();
}

void TF_Faturamento_Detalhe_Romaneio::Para(const TMensagem& m) {
  MostraEPara(m);
}

std::string TF_Faturamento_Detalhe_Romaneio::MascaraPlaca(const std::string& uf) {
  return kEstados.count(uf) ? "lll 9a99" : "lll9a99";
}

// ------------------------------------------------------------------ show

void TF_Faturamento_Detalhe_Romaneio::FormShow(TObject* Sender) {
  IFaturamentoDoDetalhe& fat = Faturamento();
  // The settings the show asks for come from one read of the configuration row.
  TConfiguracaoDaOperacao configuracao;
  // The show reopens, formats, expands and locks the lists step by step: each grid is laid out
  // once, when the show is done, not after every step.
  std::vector<TcxGridDBTableView*> visoes;
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* v = dynamic_cast<TcxGridDBTableView*>(Components(i))) {
      v->BeginUpdate();
      visoes.push_back(v);
    }
  AoSair fimVisoes{[&visoes] {
    for (TcxGridDBTableView* v : visoes) v->EndUpdate();
  }};
  const std::int64_t romaneio = Romaneio_();
  DBEdit1->SetEditMask(MascaraPlaca(TextoDe(Campo("UF_PLACA"))));
  DBEdit1->DataChange();
  pgc_dados_gerais->SetActivePage(TBS_dados_gerais);
  vCodigoModalidadeFrete = static_cast<int>(Numero(Campo("CODIGO_MODALIDADE_FRETE")));
  vCodigoVeiculoOld = Campo("CODIGO_VEICULO")->Value();
  PageControl1->SetActivePageIndex(0);
  TDetailGridComum::FormShow(Sender);

  const bool semNotas = Numero(Campo("NOTAS_FISCAIS")) <= 0;
  for (TPanel* p : {Panel1, Panel2, Panel5}) p->SetEnabled(semNotas);
  vExecutouAtualizacaoLimiteCredCliente = false;

  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA")->SetValue(Campo("CODIGO_EMPRESA")->Value());
  Q_Parametros->Open();

  v_pedido_exportacao = false;
  auto semMascaras = [this] {
    for (TDBEdit* e : {DBEdit1, DBEdit17, DBEdit18}) {
      e->SetEditMask("");
      e->DataChange();
    }
    v_pedido_exportacao = true;
  };
  // Brazil is 55, or 1058 as the NF-e tables number it.
  const std::string pais = Parametro("CODIGO_PAIS");
  if (!pais.empty() && pais != "55" && pais != "1058") semMascaras();

  MASK_CNPJ =
      LeConfiguracao("MASCARA_CNPJ").IsNull() ? "" : LeConfiguracao("MASCARA_CNPJ").AsString();
  ReabreValePedagio();
  ReabrePagamentoFrete();
  ExibeTipoOperacaoTransportadora();
  if (!Campo("SQ_PRODUTO_PREDOMINANTE")->IsNull()) {
    rtl::Variant codigo = BuscaValor("ZELTA_VEN.PRODUTO", "CODIGO_PRODUTO", "SEQUENCIAL_PRODUTO",
                                     Campo("SQ_PRODUTO_PREDOMINANTE")->Value());
    DBEProdPredominante->SetText(codigo.IsNull() ? "" : codigo.AsString());
    if (!codigo.IsNull()) MostraProduto(codigo.AsString());
  }
  Q_Cliente->Close();
  Q_Cliente->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio);
  Q_Cliente->Open();
  if (!Q_Cliente->IsEmpty()) {
    std::string tipo = TextoDe(Q_Cliente->FieldByName("TIPO_LIMITE_PEDIDO"));
    if (tipo == "P") Label20->SetCaption("Limite p/ Pedido");
    if (tipo == "D") Label20->SetCaption("Limite p/ Dia");
  }
  for (Q_Cliente->First(); !Q_Cliente->Eof(); Q_Cliente->Next())
    if (TextoDe(Q_Cliente->FieldByName("TIPO_ENTIDADE")) == "E") {
      semMascaras();
      colLote->Editing = true;
    }
  Q_ParametrosExportacao->Close();
  Q_ParametrosExportacao->ParamByName("CODIGO_EMPRESA")
      ->SetAsInteger(
          static_cast<std::int64_t>(Numero(fat.Empresas()->FindField("CODIGO_EMPRESA"))));
  Q_ParametrosExportacao->Open();
  const std::string mascaraContainer =
      Q_ParametrosExportacao->IsEmpty()
          ? ""
          : TextoDe(Q_ParametrosExportacao->FieldByName("MASCARA_NUMERO_CONTAINER"));
  if (!mascaraContainer.empty()) {
    DBEdit11->SetEditMask(mascaraContainer);
    DBEdit11->DataChange();
  }

  // A load with a weighing takes plate and state from it.
  const bool comPesagem = !Campo("ID_PESAGEM")->IsNull();
  DBEdit1->SetEnabled(!comPesagem);
  cmbUF->SetEnabled(!comPesagem);
  if (comPesagem && TextoDe(Campo("PLACA_VEICULO")).empty()) MostraPesagem(false);

  if (fat.Frete()) {
    CheckBox1->SetVisible(false);
    b_ImportaPesos->SetVisible(false);
    Panel2->SetVisible(false);
    GroupBox4->SetVisible(false);
    MontaFreteUmaVez();
    TBS_frete->SetTabVisible(true);
    vRamoAtividade.clear();
    Q_Funcionario->Close();
    Q_Funcionario->ParamByName("USUARIO")->SetAsString(UsuarioAtual());
    Q_Funcionario->Open();
    AbreModoFrete();
  } else {
    if (Parametro("IMPORTA_PESOS_PEDIDO") == "1") {
      data::TQuery q(&Database1());
      q.SetSQLText(
          "SELECT I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PEDIDO,\n"
          "       CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE\n"
          "            WHEN NVL(I.QUANTIDADE_EXPEDIDO, 0) = 0 THEN 1 END QUANTIDADE_EXPEDIDO,\n"
          "       CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U'\n"
          "            THEN NVL(PR.PESO_LIQUIDO, 0) * NVL(I.QUANTIDADE, 0)\n"
          "            ELSE NVL(I.QUANTIDADE, 0) END PESO,\n"
          "       I.SEQUENCIAL_PRODUTO\n"
          "  FROM ZELTA_VEN.PEDIDO P\n"
          "  JOIN ZELTA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
          "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
          " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
          " ORDER BY PR.CODIGO_PRODUTO");
      q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio);
      q.Open();
      data::TQuery item(&Database1());
      // Only untouched items boarded without the reader take the ordered figures.
      item.SetSQLText(
          "UPDATE ZELTA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO = :PESO,\n"
          "       QUANTIDADE_PESO_BRUTO = ZELTA_VEN.PESO_BRUTO_PRODUTO(:PRODUTO, :PESO, 0,\n"
          "                                                             :EXPEDIDO),\n"
          "       QUANTIDADE_EXPEDIDO = :EXPEDIDO, EXPEDIDO = 1\n"
          " WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM\n"
          "   AND NVL(QUANTIDADE_PESO, 0) = 0 AND NVL(QUANTIDADE_EXPEDIDO, 0) = 0\n"
          "   AND MODO_EMBARQUE = 'B'");
      data::TQuery pedido(&Database1());
      pedido.SetSQLText(
          "UPDATE ZELTA_VEN.PEDIDO SET EXPEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = :PEDIDO\n"
          "   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_PEDIDO I\n"
          "                    WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO AND NVL(I.EXPEDIDO, 0) = 0)");
      for (; !q.Eof(); q.Next()) {
        item.ParamByName("PESO")->SetAsFloat(Numero(q.FieldByName("PESO")));
        item.ParamByName("PRODUTO")->SetValue(q.FieldByName("SEQUENCIAL_PRODUTO")->Value());
        item.ParamByName("EXPEDIDO")->SetAsFloat(Numero(q.FieldByName("QUANTIDADE_EXPEDIDO")));
        item.ParamByName("ITEM")->SetValue(q.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value());
        item.ExecSQL();
        pedido.ParamByName("PEDIDO")->SetValue(q.FieldByName("SEQUENCIAL_PEDIDO")->Value());
        pedido.ExecSQL();
      }
    }
    Panel2->SetVisible(true);
    GroupBox4->SetVisible(true);
    TBS_frete->SetTabVisible(false);
    b_CalcularFrete->SetVisible(false);
    b_FecharFrete->SetVisible(false);
    ExibeSetorEntrega(false);
    // The load's company's activity, read with its parameters.
    vRamoAtividade = Parametro("RAMO_ATIVIDADE");
  }
  vUtilizaLimiteCreditoRpl = Parametro("UTILIZA_LIMITE_CREDITO_RPL") == "1" ? 1 : 0;

  ReabreItens();
  const bool temItens = !Q_Item_Pedido->IsEmpty();
  CheckBox1->SetVisible(!fat.Frete() && temItens);
  b_ImportaPesos->SetVisible(!fat.Frete() && temItens);
  // The strip packs its controls by place: the switch takes its button's, and goes before it.
  CheckBox1->SetLeft(b_ImportaPesos->Left());
  CheckBox1Click(nullptr);

  TabSheet3->SetTabVisible(Parametro("UTILIZA_CONTROLE_CSN") == "1" && !fat.Frete());
  Q_Certificado->Close();
  Q_Certificado->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio);
  Q_Certificado->Open();
  ExibeContainer();
  ExibeSeloFiscal(Parametro("UTILIZA_SELO_FISCAL") == "1");
  AtualizaCreditoCliente();

  if (ParametroFaturamento(fat, "SOLICITA_PLACA_EXPEDICAO") == "1" && comPesagem)
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit13, DBEdit1, cmbUF})
      c->SetEnabled(false);
  if (ParametroFaturamento(fat, "SOLICITA_PLACA_EXPEDICAO") == "1" && comPesagem)
    btn_pesagem->SetEnabled(false);

  // The database user and the employee row's rights, in one read.
  Q_PermissaoFuncionario->Close();
  Q_PermissaoFuncionario->Open();
  usuario = TextoDe(Q_PermissaoFuncionario->FieldByName("USUARIO"));
  auto permite = [this](const char* c) {
    return Numero(Q_PermissaoFuncionario->FieldByName(c)) != 0;
  };
  HabilitaCampo(DBEdit4, permite("PERMITE_INF_QTDE_GANCHOS_ROMAN") ? 1 : 0);
  HabilitaCampo(DBEdit5, permite("PERMITE_INF_QTDE_PALLET_ROMAN") ? 1 : 0);

  Q_UF->Close();
  Q_UF->Open();
  colLote->SetVisible(Parametro("INF_NUMERO_LOTE_PRODUTO") == "1");
  Q_ModalidadePadrao->Close();
  Q_ModalidadePadrao->ParamByName("TODAS")->SetAsInteger(
      TodasModalidades(Parametro("VERSAO_XML_NFE")) ? 1 : 0);
  Q_ModalidadePadrao->Open();
  if (Campo("CODIGO_MODALIDADE_FRETE")->IsNull() && !Q_ModalidadePadrao->IsEmpty()) {
    EditaRomaneio();
    Campo("CODIGO_MODALIDADE_FRETE")
        ->SetValue(Q_ModalidadePadrao->FieldByName("CODIGO_MODALIDADE_FRETE")->Value());
  }

  // Reader-less items on their tab; the simplified layout for "OUTR" companies.
  // Looked up without moving through the rows: each row change runs the item events.
  const bool semLeitor =
      !Q_Item_Pedido->Lookup("MODO_EMBARQUE", {rtl::Variant("B")}, "MODO_EMBARQUE").IsNull();
  Q_Item_Pedido->First();
  TabPedidoSemLeitor->SetTabVisible(semLeitor && vRamoAtividade != "OUTR");
  TabPedidoSemLeitorLurvane->SetTabVisible(semLeitor && vRamoAtividade == "OUTR");
  if (TabPedidoSemLeitorLurvane->TabVisible()) ReabreItensSemLeitorLurvane();
  if (semLeitor) GroupBox4->SetVisible(!fat.Frete());
  const std::string local = TextoDe(Campo("LOCAL_EXPEDICAO"));
  TabExpedicaoArmazem->SetTabVisible(local == "A" || local == "M");
  if (TabExpedicaoArmazem->TabVisible()) MostraSituacaoArmazem();
  ExibeRemessaFormacaoLote();
  // Once, now that every tab of PageControl1 has its visibility: the carrier decides the last
  // one and whether the page control shows at all.
  MostraTransportadora(false);
  if (TabPedidoSemLeitorLurvane->TabVisible())
    PageControl1->SetActivePage(TabPedidoSemLeitorLurvane);
  else if (PageControl1->Visible())
    PageControl1->SetActivePageIndex(0);
  if (tbsRemessaFormacaoLote->TabVisible()) PageControl1->SetActivePage(tbsRemessaFormacaoLote);

  // Header colours by invoicing.
  for (TPanel* painel : {Panel1, Panel2, Panel5, PanelNumeroRomaneio})
    for (int i = 0; i < painel->ControlCount(); ++i)
      if (auto* e = dynamic_cast<TDBEdit*>(painel->Controls(i)))
        e->SetColor(semNotas ? clWindow : clMenu);
  grdFamiliaGrupoDBTableView1->FullExpand();

  btnEncerrar->SetEnabled(Campo("DATA_FATURAMENTO")->IsNull());
  AplicaAparenciaEncerrado();
  AtualizaEdicaoItens();
  btnControlePallet->SetVisible(Numero(Campo("ATIVAR_CONTROLE_PALLET")) == 1);
}

bool TF_Faturamento_Detalhe_Romaneio::RomaneioAlterado() const {
  if (!MainTable || !MainTable->Editing()) return false;
  for (int i = 0; i < MainTable->FieldCount(); ++i) {
    const data::TField* f = MainTable->Fields()[i];
    if (f->FieldName() != "SELECAO_EDOC" && f->Value() != f->OldValue()) return true;
  }
  return false;
}

void TF_Faturamento_Detalhe_Romaneio::FormClose(TObject* Sender, TCloseAction& Action) {
  // Text still in the focused box counts; the billing list's own tick does not, so a load
  // only looked at closes without a question about saving.
  if (MainTable && MainTable->Editing()) MainTable->UpdateRecord();
  if (RomaneioAlterado()) {
    TDetailGridComum::FormClose(Sender, Action);
  } else {
    // Quantities or weights typed in the item list and not yet written are changes too: the
    // window asks about them as about the load's own (Esc, "Sair" or the title bar alike).
    if (Q_Item_Pedido->Active() && Q_Item_Pedido->Editing()) {
      switch (MessageDlg(Texto("IDS_1"), mtConfirmation, mbYesNoCancel)) {
        case mrYes:
          // A save the credit checks refuse has told why: the window stays with what was typed.
          try {
            Q_Item_Pedido->Post();
          } catch (const rtl::EAbort&) {
            Action = caNone;
            return;
          }
          break;
        case mrNo:
          Q_Item_Pedido->Cancel();
          break;
        default:
          Action = caNone;
          return;
      }
    }
    if (MainTable && MainTable->Editing()) MainTable->Cancel();
  }
  if (Action == caNone) return;
  if (Q_Item_Pedido->Active() && Q_Item_Pedido->Editing()) Q_Item_Pedido->Post();
  DBEdit1->SetEditMask("");
}

void TF_Faturamento_Detalhe_Romaneio::AplicaAparenciaEncerrado() {
  const bool encerrado = !rtl::Trim(TextoDe(Campo("NUMERO_LACRE"))).empty();
  HabilitaControlesTag(pnlPainelDados, !encerrado, kTagEncerrado);
  HabilitaControlesTag(TabSheet3, !encerrado, kTagEncerrado);
  MudaLegendaBotao(btnEncerrar, encerrado ? kReabrir : kFechar);
  btnControlePallet->SetEnabled(!encerrado);
}
