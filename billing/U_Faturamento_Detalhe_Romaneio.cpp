#include "billing/U_Faturamento_Detalhe_Romaneio.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <thread>

#include "billing/ComponentesJanela.h"
#include "billing/ArquivoPesagem.h"
#include "frame/Consulta.h"
#include "billing/RemessaArmazenagem.h"
#include "billing/PagamentoFrete.h"
#include "billing/RemessaFormacaoLote.h"
#include "billing/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "billing/U_FaturamentoRemessaFormacaoLote.h"
#include "billing/EdicaoRomaneio.h"
#include "billing/FreteRomaneio.h"
#include "billing/ItensRomaneio.h"
#include "billing/TransporteRomaneio.h"
#include "billing/U_ControlePallet.h"
#include "billing/U_Faturamento_Detalhe_RomaneioValePedagio.h"
#include "billing/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "billing/U_Faturamento_Detalhe_Romaneio_Remessa.h"
#include "billing/U_Faturamento.h"
#include "frame/DataModuleLibrary.h"
#include "frame/U_Login_Confirmacao.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_PesquisaGlobal5.h"
#include "frame/U_ZELTA.h"
#include "frame/U_ZELTA_Controles.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Vcl.h"

using namespace vcl;

namespace {

using janela::Cria;
using janela::Rotulo;

constexpr std::intptr_t kTagEncerrado = 99;
constexpr const char* kFechar = "&Fechar Romaneio";
constexpr const char* kReabrir = "&Reabrir Romaneio";
constexpr const char* kAdvertencia = ".:: Advertência ::.";

// Runs `fim` when the scope ends, also after an error.
template <class F>
struct AoSair {
  F fim;
  ~AoSair() { fim(); }
};
template <class F>
AoSair(F) -> AoSair<F>;

const std::set<std::string> kEstados = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO",
                                        "MA", "MT", "MS", "MG", "PA", "PB", "PR", "PE", "PI",
                                        "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};

template <class T>
T* CampoDB(TComponent* o, TWinControl* p, const std::string& nome, data::TDataSource* fonte,
           const std::string& campo, int x, int y, int largura) {
  auto* e = Cria<T>(o, p, nome);
  e->SetDataSource(fonte);
  e->SetDataField(campo);
  e->SetBounds(x, y, largura, 24);
  return e;
}

TSpeedButton* BotaoBusca(TComponent* o, TWinControl* p, const std::string& nome, int x, int y) {
  auto* b = Cria<TSpeedButton>(o, p, nome);
  b->SetCaption("...");
  b->SetHint("Pesquisar (F3)");
  b->SetShowHint(true);
  b->SetFlat(false);
  b->SetBounds(x, y, 26, 24);
  return b;
}

double Numero(const data::TField* f) {
  return !f || f->IsNull() ? 0 : f->AsFloat();
}

std::string TextoDe(const data::TField* f) {
  return !f || f->IsNull() ? std::string() : f->AsString();
}

// A sales parameter of the billing window's company (empty while its query is closed).
std::string ParametroFaturamento(const TF_Faturamento& fat, const char* coluna) {
  data::TQuery* q = fat.Q_Parametros;
  if (!q->Active() || q->IsEmpty()) return "";
  return TextoDe(q->FindField(coluna));
}

bool Confirma(const std::string& texto) {
  return MessageDlg(texto, mtConfirmation, mbYesNo) == mrYes;
}

rtl::Variant PesquisaPalavra(const std::string& sql) {
  if (!F_PesquisaGlobal) Application->CreateForm(F_PesquisaGlobal);
  F_PesquisaGlobal->Query->Close();
  F_PesquisaGlobal->Query->SetDatabase(&Database1());
  F_PesquisaGlobal->Query->SetSQLText(sql);
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  return F_PesquisaGlobal->Open();
}

rtl::Variant Pesquisa5(const std::string& sql, int resultado, int operador, int coluna) {
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  return F_PesquisaGlobal5->Open(sql, resultado, coluna, operador, pgWordSearch, "");
}

}  // namespace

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
      "       P.RETENCAO_ICMS_FRETE_ALIQUOTA, P.RETENCAO_ICMS_FRETE_CFOP\n"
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
      "SELECT F.PERMITE_INF_QTDE_GANCHOS_ROMAN, F.PERMITE_INF_QTDE_PALLET_ROMAN\n"
      "  FROM ZELTA_RH.FUNCIONARIO F WHERE TRIM(F.USERNAME) = TRIM(:USUARIO)");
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
  Q_TotalItem->AfterOpen = [](data::TDataSet& ds) { FormataItemPedido(ds); };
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
  DS_TotalItem = fonte("DS_TotalItem", Q_TotalItem);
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
    if (std::optional<std::string> recusa = ConferePagamentoFrete(ds))
      Para({tmErro, "", *recusa});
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
  CheckBox1 = Cria<TCheckBox>(this, ToolBar1, "CheckBox1");
  CheckBox1->SetCaption("Importar Pesos");
  CheckBox1->SetWidth(120);
  CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
  b_ImportaPesos = NovoBotaoFerramenta(this, ToolBar1, "b_ImportaPesos", "Importar Pesos",
                                       "Importar os pesos dos arquivos da balança");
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
  MontaFrete();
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
  data::TDataSource* ds = F_Faturamento->DS_Romaneio;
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

void TF_Faturamento_Detalhe_Romaneio::MontaCredito() {
  GroupBox4 = Cria<TGroupBox>(this, TabPedidoSemLeitor, "GroupBox4");
  GroupBox4->SetCaption("Situação do Cliente ");
  GroupBox4->SetAlign(alRight);
  GroupBox4->SetWidth(286);
  Rotulo(this, GroupBox4, "lblColunaCliente", "Cliente", 140, 18, 130);
  const char* rotulos[] = {"Limite Crédito",    "Débito",           "Saldo", "Limite p/ Pedido",
                           "Pedidos Pendentes", "Tolerância Categ."};
  const char* campos[] = {"VALOR_CREDITO_TOTAL",       "VALOR_DEBITO_FINANCEIRO",
                          "VALOR_DISPONIVEL_EXIBICAO", "VALOR_LIMITE_PEDIDO",
                          "VALOR_DEBITO_PED_EXIBICAO", "VALOR_TOLERANCIA_CTG"};
  TDBText** cliente[] = {&dbLimiteCreditoC, &dbDebitoC,      &dbSaldoC,
                         &dbLimitePedidoC,  &dbPedPendenteC, &dbTolLimiteCreditoC};
  TDBText** rede[] = {&dbLimiteCreditoR, &dbDebitoR,      &dbSaldoR,
                      &dbLimitePedidoR,  &dbPedPendenteR, &dbTolLimiteCreditoR};
  const char* sufixos[] = {"LimiteCredito", "Debito",      "Saldo",
                           "LimitePedido",  "PedPendente", "TolLimiteCredito"};
  for (int i = 0; i < 6; ++i) {
    int y = 40 + i * 22;
    TLabel* l =
        Rotulo(this, GroupBox4, std::string("lblCredito") + sufixos[i], rotulos[i], 8, y, 130);
    if (i == 3) Label20 = l;
    *cliente[i] = CampoDB<TDBText>(this, GroupBox4, std::string("db") + sufixos[i] + "C",
                                   DsQ_Credito_Cliente, campos[i], 140, y, 130);
    *rede[i] =
        CampoDB<TDBText>(this, GroupBox4, std::string("db") + sufixos[i] + "R", DsQ_Credito_Cliente,
                         i == 3 ? "VALOR_LIMITE_PEDIDO_REDE" : campos[i], 140, y, 130);
    (*cliente[i])->SetAlignment(taRightJustify);
    (*rede[i])->SetAlignment(taRightJustify);
  }
  lblObservacaoCredito =
      CampoDB<TDBText>(this, GroupBox4, "lblObservacaoCredito", DsQ_Credito_Cliente,
                       "OBSERVACAO_ATUALIZACAO", 8, 40 + 6 * 22, 270);
  TFont f = lblObservacaoCredito->Font();
  f.Style = fsBold;
  f.Color = clRed;
  lblObservacaoCredito->SetFont(f);
}

void TF_Faturamento_Detalhe_Romaneio::MontaItens() {
  PageControl1 = Cria<TPageControl>(this, TBS_dados_gerais, "PageControl1");
  PageControl1->SetAlign(alClient);
  auto aba = [this](const char* nome, const char* texto) {
    auto* t = Cria<TTabSheet>(this, PageControl1, nome);
    t->SetPageControl(PageControl1);
    t->SetCaption(texto);
    return t;
  };
  TabPedidoSemLeitor = aba("TabPedidoSemLeitor", "Pedidos Sem Leitor");
  TabPedidoSemLeitorLurvane = aba("TabPedidoSemLeitorLurvane", "Pedido Sem Leitor");
  TabSheet3 = aba("TabSheet3", "Certificado Sanitário Nacional");
  tbsTransporte = aba("tbsTransporte", "Transporte");
  TabExpedicaoArmazem = aba("TabExpedicaoArmazem", "Expedição Armazém");
  tbsRemessaFormacaoLote = aba("tbsRemessaFormacaoLote", "Remessa Formação Lote");
  for (TTabSheet* t : {TabPedidoSemLeitorLurvane, TabSheet3, tbsTransporte, TabExpedicaoArmazem,
                       tbsRemessaFormacaoLote})
    t->SetTabVisible(false);
  MontaExpedicaoArmazem();
  MontaRemessaFormacaoLote();
  PageControl1->OnChange = [this](TObject*) {
    if (PageControl1->ActivePage() != tbsTransporte) return;
    pgcTransporte->SetActivePageIndex(0);
    Q_TipoCarga->Close();
    Q_TipoCarga->Open();
  };

  auto* rodape = Cria<TPanel>(this, TabPedidoSemLeitor, "pnlRodapeItens");
  rodape->SetBevelOuter(bvNone);
  rodape->SetAlign(alBottom);
  rodape->SetHeight(40);
  btnObterPeso = Cria<TButton>(this, rodape, "btnObterPeso");
  btnObterPeso->SetCaption("Obter Peso");
  btnObterPeso->SetHint("Obter Peso Líquido da Pesagem Balanção informada");
  btnObterPeso->SetShowHint(true);
  btnObterPeso->SetBounds(8, 6, 120, 28);
  btnObterPeso->OnClick = [this](TObject* s) { btnObterPesoClick(s); };
  Rotulo(this, rodape, "lblValorTotal", "Valor Total", 160, 12, 90);
  lblValorTotal = CampoDB<TDBText>(this, rodape, "lblValorTotalValor", DS_TotalItem, "VALOR_TOTAL",
                                   250, 12, 140);
  Label3 = Rotulo(this, rodape, "Label3", "", 400, 12, 300);

  grdFamiliaGrupo = Cria<TcxGrid>(this, TabPedidoSemLeitor, "grdFamiliaGrupo");
  grdFamiliaGrupo->SetAlign(alClient);
  grdFamiliaGrupoDBTableView1 = new TcxGridDBTableView(this);
  grdFamiliaGrupoDBTableView1->SetName("grdFamiliaGrupoDBTableView1");
  grdFamiliaGrupo->SetActiveView(grdFamiliaGrupoDBTableView1);
  TcxGridDBTableView* v = grdFamiliaGrupoDBTableView1;
  v->SetDataSource(DS_Item_Pedido);
  auto coluna = [v](const char* campo, const char* titulo, int largura, bool edita) {
    TcxGridDBColumn* c = v->CreateColumn();
    c->SetName(std::string("col") + campo);
    c->FieldName = campo;
    c->Caption = titulo;
    c->Width = largura;
    c->Editing = edita;
    return c;
  };
  TcxGridDBColumn* pedido = coluna("DESCRICAO_PEDIDO", "Pedido", 200, false);
  pedido->SetGroupIndex(0);
  pedido->SetVisible(false);
  coluna("CODIGO_PRODUTO", "Produto", 80, false);
  coluna("DESCRICAO", "Descrição", 320, false);
  colEmFalta = coluna("CANCELADO", "Em Falta", 70, true);
  colEmFalta->CheckBox = true;
  colEmFalta->ValueChecked = "1";
  colEmFalta->ValueUnchecked = "0";
  colLote = coluna("NUMERO_LOTE_PRODUTO", "Nr. Lote", 110, false);
  colQuantidade = coluna("QUANTIDADE_EXPEDIDO", "Quantidade", 100, true);
  colQuantidade->Alignment = taRightJustify;
  colPeso = coluna("QUANTIDADE_PESO", "Peso", 100, true);
  colPeso->Alignment = taRightJustify;
  coluna("CODIGO_UNIDADE_MEDIDA", "Und", 50, false);
  colPesoBruto = coluna("QUANTIDADE_PESO_BRUTO", "Peso Bruto", 100, false);
  colPesoBruto->Alignment = taRightJustify;
  v->AddFooterSummary(colQuantidade, skSum, "#,##0.00");
  v->AddFooterSummary(colPeso, skSum, "#,##0.000");
  v->OnEditValueChanged = [this](TcxGridDBTableView*, TcxGridDBColumn* c) {
    if (c == colEmFalta) EmFaltaAlterado();
  };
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

TF_Faturamento& TF_Faturamento_Detalhe_Romaneio::Faturamento() const {
  return *F_Faturamento;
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
  TF_Faturamento& fat = Faturamento();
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
      ->SetAsInteger(static_cast<std::int64_t>(Numero(fat.Q_Empresa->FindField("CODIGO_EMPRESA"))));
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
  if (comPesagem && TextoDe(Campo("PLACA_VEICULO")).empty()) DBEdit13Exit(nullptr);

  if (fat.frete) {
    CheckBox1->SetVisible(false);
    b_ImportaPesos->SetVisible(false);
    Panel2->SetVisible(false);
    GroupBox4->SetVisible(false);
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
    vRamoAtividade =
        RamoAtividadeEmpresa(static_cast<std::int64_t>(Numero(Campo("CODIGO_EMPRESA"))));
  }
  vUtilizaLimiteCreditoRpl = Parametro("UTILIZA_LIMITE_CREDITO_RPL") == "1" ? 1 : 0;

  ReabreItens();
  const bool temItens = !Q_Item_Pedido->IsEmpty();
  CheckBox1->SetVisible(!fat.frete && temItens);
  b_ImportaPesos->SetVisible(!fat.frete && temItens);
  CheckBox1Click(nullptr);

  TabSheet3->SetTabVisible(Parametro("UTILIZA_CONTROLE_CSN") == "1" && !fat.frete);
  Q_Certificado->Close();
  Q_Certificado->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio);
  Q_Certificado->Open();
  ExibeContainer();
  ExibeSeloFiscal(Parametro("UTILIZA_SELO_FISCAL") == "1");
  AtualizaCreditoCliente();
  DBEdit2Exit(nullptr);

  if (ParametroFaturamento(fat, "SOLICITA_PLACA_EXPEDICAO") == "1" && comPesagem)
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit13, DBEdit1, cmbUF})
      c->SetEnabled(false);
  if (ParametroFaturamento(fat, "SOLICITA_PLACA_EXPEDICAO") == "1" && comPesagem)
    btn_pesagem->SetEnabled(false);

  usuario = UsuarioAtual();
  Q_PermissaoFuncionario->Close();
  Q_PermissaoFuncionario->ParamByName("USUARIO")->SetAsString(usuario);
  Q_PermissaoFuncionario->Open();
  auto permite = [this](const char* c) {
    return !Q_PermissaoFuncionario->IsEmpty() &&
           Numero(Q_PermissaoFuncionario->FieldByName(c)) != 0;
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
  bool semLeitor = false;
  for (Q_Item_Pedido->First(); !Q_Item_Pedido->Eof(); Q_Item_Pedido->Next())
    if (TextoDe(Q_Item_Pedido->FieldByName("MODO_EMBARQUE")) == "B") semLeitor = true;
  Q_Item_Pedido->First();
  TabPedidoSemLeitor->SetTabVisible(semLeitor && vRamoAtividade != "OUTR");
  TabPedidoSemLeitorLurvane->SetTabVisible(semLeitor && vRamoAtividade == "OUTR");
  if (TabPedidoSemLeitorLurvane->TabVisible()) ReabreItensSemLeitorLurvane();
  if (semLeitor) GroupBox4->SetVisible(!fat.frete);
  const std::string local = TextoDe(Campo("LOCAL_EXPEDICAO"));
  TabExpedicaoArmazem->SetTabVisible(local == "A" || local == "M");
  if (TabExpedicaoArmazem->TabVisible()) MostraSituacaoArmazem();
  ExibeRemessaFormacaoLote();
  DBEdit2Exit(nullptr);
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
  } else if (MainTable && MainTable->Editing()) {
    MainTable->Cancel();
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

// ------------------------------------------------------------------ items

void TF_Faturamento_Detalhe_Romaneio::ReabreItens() {
  Q_Item_Pedido->Close();
  Q_Item_Pedido->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(Romaneio_());
  Q_Item_Pedido->Open();
  Q_TotalItem->Close();
  Q_TotalItem->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(Romaneio_());
  Q_TotalItem->Open();
  lblValorTotal->DataChange();
  grdFamiliaGrupoDBTableView1->FullExpand();
}

void TF_Faturamento_Detalhe_Romaneio::AtualizaEdicaoItens() {
  const bool aberto = btnEncerrar->Caption() == kFechar;
  bool edita = aberto;
  if (Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty()) {
    edita = aberto && Numero(Q_Item_Pedido->FieldByName("CANCELADO")) != 1;
    // An indirect-export item already in an export remittance keeps its figures.
    if (edita && Numero(Q_Item_Pedido->FieldByName("VENDA_EXPORTACAO_INDIRETA")) == 1 &&
        !BuscaValor("ZELTA_VEN.ITEM_PEDIDO_EXPORTACAO", "ID_ITEM_PEDIDO_EXPORTACAO",
                    "SEQUENCIAL_ITEM_PEDIDO",
                    Q_Item_Pedido->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value())
             .IsNull())
      edita = false;
  }
  colQuantidade->Editing = edita;
  colPeso->Editing = edita;
  colEmFalta->Editing = aberto;
  colPesoBruto->Editing = Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty() &&
                          Numero(Q_Item_Pedido->FieldByName("INF_PESO_BRUTO_FECHA_ROMANEIO")) != 0;
  grdFamiliaGrupoDBTableView1->ColumnChanged();
}

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterScroll(data::TDataSet& ds) {
  if (ds.IsEmpty()) return;
  // The network's column when the client belongs to a head office that counts.
  const bool rede = !TextoDe(ds.FieldByName("CGC_MATRIZ")).empty() &&
                    Numero(ds.FieldByName("IGNORAR_LIMITE_CREDITO_MATRIZ")) != 1;
  for (TDBText* t : {dbLimiteCreditoC, dbDebitoC, dbSaldoC, dbLimitePedidoC, dbPedPendenteC,
                     dbTolLimiteCreditoC})
    t->SetVisible(!rede);
  for (TDBText* t : {dbLimiteCreditoR, dbDebitoR, dbSaldoR, dbLimitePedidoR, dbPedPendenteR,
                     dbTolLimiteCreditoR})
    t->SetVisible(rede);
  AtualizaEdicaoItens();
}

void TF_Faturamento_Detalhe_Romaneio::EmFaltaAlterado() {
  data::TQuery& q = *Q_Item_Pedido;
  if (!q.Editing()) q.Edit();
  if (Numero(q.FieldByName("CANCELADO")) == 1) {
    for (const char* c :
         {"QUANTIDADE_FATURAR", "QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "QUANTIDADE"})
      q.FieldByName(c)->SetAsFloat(0);
    q.FieldByName("EXPEDIDO")->SetAsInteger(1);
    q.FieldByName("ROTULO")->SetAsString("CANCELADO");
  } else {
    q.FieldByName("ROTULO")->Clear();
    q.FieldByName("EXPEDIDO")->SetAsInteger(0);
    q.FieldByName("QUANTIDADE_FATURAR")->SetValue(q.FieldByName("QUANTIDADE_ORIGINAL")->Value());
    q.FieldByName("QUANTIDADE")->SetValue(q.FieldByName("QUANTIDADE_ORIGINAL")->Value());
  }
  q.Post();
  AtualizaEdicaoItens();
}

void TF_Faturamento_Detalhe_Romaneio::PesoBrutoItemAtual() {
  data::TQuery& q = *Q_Item_Pedido;
  data::TQuery f(&Database1());
  f.SetSQLText(
      "SELECT ZELTA_VEN.PESO_BRUTO_PRODUTO(:SEQUENCIAL_PRODUTO, :PESO, :QUANTIDADE_PECA,\n"
      "                                    :QUANTIDADE_CAIXA) PESO_BRUTO FROM DUAL");
  f.ParamByName("SEQUENCIAL_PRODUTO")->SetValue(q.FieldByName("SEQUENCIAL_PRODUTO")->Value());
  f.ParamByName("PESO")->SetAsFloat(Numero(q.FieldByName("QUANTIDADE_PESO")));
  f.ParamByName("QUANTIDADE_PECA")->SetAsFloat(0);
  f.ParamByName("QUANTIDADE_CAIXA")->SetAsFloat(Numero(q.FieldByName("QUANTIDADE_EXPEDIDO")));
  f.Open();
  q.FieldByName("QUANTIDADE_PESO_BRUTO")->SetValue(f.Fields()[0]->Value());
}

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoBeforePost(data::TDataSet& ds) {
  if (!v_pedido_exportacao && Numero(ds.FieldByName("INF_PESO_BRUTO_FECHA_ROMANEIO")) == 0)
    PesoBrutoItemAtual();
  TValorItem item{TextoDe(ds.FieldByName("TIPO_UNIDADE_MEDIDA")),
                  TextoDe(ds.FieldByName("CODIGO_UNIDADE_MEDIDA")),
                  Numero(ds.FieldByName("QUANTIDADE_PESO")),
                  Numero(ds.FieldByName("QUANTIDADE_EXPEDIDO")),
                  Numero(ds.FieldByName("QUANTIDADE")),
                  Numero(ds.FieldByName("PESO_LIQUIDO")),
                  Numero(ds.FieldByName("VALOR_UNITARIO"))};
  // The order's total as the database has it now, then this item's change on top.
  data::TQuery total(&Database1());
  total.SetSQLText("SELECT NVL(SUM(VALOR_ITEM_PEDIDO_FECHAMENTO), 0) FROM (\n" +
                   Q_Item_Pedido->SQL().Text() +
                   "\n) T WHERE T.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO");
  total.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(Romaneio_());
  total.ParamByName("SEQUENCIAL_PEDIDO")->SetValue(ds.FieldByName("SEQUENCIAL_PEDIDO")->Value());
  total.Open();
  const double totalPedido = total.Fields()[0]->AsFloat();
  // The value as the list read it: a post refused before must not count its own change.
  const rtl::Variant antes = ds.FieldByName("VALOR_ITEM_PEDIDO_FECHAMENTO")->OldValue();
  const double lido = antes.IsNull() ? 0 : antes.AsFloat();
  const double novo = ValorNovoItem(item);
  if (novo > 0) ds.FieldByName("VALOR_ITEM_PEDIDO_FECHAMENTO")->SetAsFloat(Centavos(novo));
  const double novoTotal = totalPedido + novo - lido;
  ds.FieldByName("VALOR_TOTAL_PEDIDO_FECHAMENTO")->SetAsFloat(novoTotal);
  const double pendente = Centavos(novoTotal - totalPedido);
  if (!(ds.State() == data::dsInsert || pendente > 0) || encerrando_) return;

  Q_Cliente->Close();
  Q_Cliente->Open();
  std::string tipoLimite =
      Q_Cliente->IsEmpty() ? "" : TextoDe(Q_Cliente->FieldByName("TIPO_LIMITE_PEDIDO"));
  if (tipoLimite == "P") Label20->SetCaption("Limite p/ Pedido");
  if (tipoLimite == "D") Label20->SetCaption("Limite p/ Dia");
  if (!Q_Credito_Cliente->Active() || vUtilizaLimiteCreditoRpl == 0) AtualizaCreditoCliente();
  const double disponivel =
      Q_Credito_Cliente->Active() ? Numero(Q_Credito_Cliente->FindField("VALOR_DISPONIVEL")) : 0;
  const bool bloqueiaCliente = Q_Credito_Cliente->Active() &&
                               Numero(Q_Credito_Cliente->FindField("BLOQUEIO_LIMITE_CLIENTE")) == 1;
  if (Numero(ds.FieldByName("BLOQUEIO_POR_LIMITE")) == 1 && bloqueiaCliente &&
      pendente > disponivel)
    Para({tmAviso, kAdvertencia, "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"});
  if (tipoLimite != "D") {
    if (UltrapassouLimitePedido(pendente))
      Para({tmAviso, kAdvertencia, "Valor do Pedido Ultrapassou o limite por Pedido do Cliente !"});
  } else if (UltrapassouLimiteDia(pendente)) {
    Para({tmAviso, kAdvertencia, "Valor do Pedido Ultrapassou o limite por Dia do Cliente !"});
  }
}

bool TF_Faturamento_Detalhe_Romaneio::UltrapassouLimitePedido(double) {
  if (!Q_Credito_Cliente->Active()) AtualizaCreditoCliente();
  double limite =
      Q_Credito_Cliente->Active() ? Numero(Q_Credito_Cliente->FindField("VALOR_LIMITE_PEDIDO")) : 0;
  return ::UltrapassouLimitePedido(
      limite, Numero(Q_Item_Pedido->FieldByName("VALOR_TOTAL_PEDIDO_FECHAMENTO")));
}

bool TF_Faturamento_Detalhe_Romaneio::UltrapassouLimiteDia(double pendente) {
  data::TQuery& q = *Q_Item_Pedido;
  const double outros = ValorPedidosDia(q.FieldByName("CODIGO_CLIENTE")->Value(),
                                        q.FieldByName("SEQUENCIAL_PEDIDO")->Value(),
                                        q.FieldByName("DATA_EMISSAO")->AsDateTime());
  if (!Q_Credito_Cliente->Active()) AtualizaCreditoCliente();
  double limite =
      Q_Credito_Cliente->Active() ? Numero(Q_Credito_Cliente->FindField("VALOR_LIMITE_PEDIDO")) : 0;
  return ::UltrapassouLimiteDia(limite, outros, Numero(q.FieldByName("VALOR_TOTAL")), pendente);
}

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterPost(data::TDataSet&) {
  // Each item is written as soon as it is posted.
  Q_Item_Pedido->ApplyUpdates();
  Q_Item_Pedido->CommitUpdates();
  if (encerrando_) return;
  Q_TotalItem->Close();
  Q_TotalItem->Open();
  vExecutouAtualizacaoLimiteCredCliente = false;
  AtualizaCreditoCliente();
}

void TF_Faturamento_Detalhe_Romaneio::AtualizaCreditoCliente() {
  Q_Credito_Cliente->Close();
  if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
  data::TQuery& item = *Q_Item_Pedido;
  rtl::Variant cliente = item.FieldByName("CODIGO_CLIENTE")->Value();
  if (BuscaValor("ZELTA_FIN.CLIENTE", "CODIGO_CLIENTE", "CODIGO_CLIENTE", cliente).IsNull()) return;
  if (vUtilizaLimiteCreditoRpl != 1) {
    Q_Credito_Cliente->SetSQLText(SqlCreditoCliente());
  } else {
    Q_Credito_Cliente->SetSQLText(SqlCreditoClienteRPL());
    if (!vExecutouAtualizacaoLimiteCredCliente && !cliente.AsString().empty())
      AtualizaHistoricoCredito(cliente, item.FieldByName("CODIGO_EMPRESA")->Value(),
                               EsperaHistoricoCredito);
    vExecutouAtualizacaoLimiteCredCliente = true;
  }
  Q_Credito_Cliente->ParamByName("CODIGO_CLIENTE")->SetValue(cliente);
  Q_Credito_Cliente->ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO")
      ->SetValue(item.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
  if (vUtilizaLimiteCreditoRpl == 1)
    Q_Credito_Cliente->ParamByName("SEQUENCIAL_PEDIDO")
        ->SetAsFloat(Numero(item.FieldByName("SEQUENCIAL_PEDIDO")));
  Q_Credito_Cliente->Open();
  // The formats are the query's own, set as it opens: the panel reads them again.
  for (int i = 0; i < GroupBox4->ControlCount(); ++i)
    if (auto* t = dynamic_cast<TDBText*>(GroupBox4->Controls(i))) t->DataChange();
}

// ------------------------------------------------------------------ reader-less items

void TF_Faturamento_Detalhe_Romaneio::MontaItensSemLeitorLurvane() {
  auto* rodape = Cria<TPanel>(this, TabPedidoSemLeitorLurvane, "pnlTotaisLurvane");
  rodape->SetBevelOuter(bvNone);
  rodape->SetAlign(alBottom);
  rodape->SetHeight(52);
  // Ordered on the first line, shipped under it.
  Rotulo(this, rodape, "lblTotalLurvane", "Total", 8, 18, 60);
  Rotulo(this, rodape, "lblUndLurvane", "Und", 100, 2, 100);
  Rotulo(this, rodape, "lblPesoLurvane", "Peso", 220, 2, 100);
  lblTotalPedidoUnd = CampoDB<TDBText>(this, rodape, "lblTotalPedidoUnd", DS_TotalItensLurvane,
                                       "QUANTIDADE_PEDIDO_UND", 100, 18, 110);
  lblTotalPedidoPeso = CampoDB<TDBText>(this, rodape, "lblTotalPedidoPeso", DS_TotalItensLurvane,
                                        "QUANTIDADE_PEDIDO_PESO", 220, 18, 110);
  lblTotalExpedidoUnd = CampoDB<TDBText>(this, rodape, "lblTotalExpedidoUnd", DS_TotalItensLurvane,
                                         "QUANTIDADE_EXPEDIDO_UND", 100, 34, 110);
  lblTotalExpedidoPeso =
      CampoDB<TDBText>(this, rodape, "lblTotalExpedidoPeso", DS_TotalItensLurvane,
                       "QUANTIDADE_EXPEDIDO_PESO", 220, 34, 110);
  dbgItensSemLeitorLurvane =
      Cria<TcxGrid>(this, TabPedidoSemLeitorLurvane, "dbgItensSemLeitorLurvane");
  dbgItensSemLeitorLurvane->SetAlign(alClient);
  dbgItensSemLeitorLurvaneView = new TcxGridDBTableView(this);
  dbgItensSemLeitorLurvaneView->SetName("dbgItensSemLeitorLurvaneView");
  dbgItensSemLeitorLurvane->SetActiveView(dbgItensSemLeitorLurvaneView);
  TcxGridDBTableView* v = dbgItensSemLeitorLurvaneView;
  v->SetDataSource(DS_ItensSemLeitorLurvane);
  auto coluna = [v](const char* campo, const char* titulo, int largura, bool edita) {
    TcxGridDBColumn* c = v->CreateColumn();
    c->SetName(std::string("colLurvane") + campo);
    c->FieldName = campo;
    c->Caption = titulo;
    c->Width = largura;
    c->Editing = edita;
    if (std::string(campo).find("PESO") != std::string::npos ||
        std::string(campo).find("QUANTIDADE") != std::string::npos)
      c->Alignment = taRightJustify;
    return c;
  };
  coluna("SEQUENCIAL_PEDIDO", "Pedido", 70, false);
  coluna("CODIGO_PRODUTO", "Produto", 70, false);
  coluna("DESCRICAO_PRODUTO", "Descrição", 250, false);
  coluna("DESCRICAO_TIPO_UNIDADE_MEDIDA", "Und.", 45, false);
  coluna("QUANTIDADE_PEDIDO", "Qtd. Pedido", 90, false);
  coluna("PESO_BRUTO", "Expedido (Kg)", 100, true);
  coluna("QUANTIDADE_EXPEDIDA", "Quantidade", 90, true);
  coluna("PESO_EMBALAGEM", "Peso Embalagem", 110, false);
}

void TF_Faturamento_Detalhe_Romaneio::ReabreItensSemLeitorLurvane() {
  for (data::TQuery* q : {Q_ItensSemLeitorLurvane, Q_TotalItensLurvane}) {
    q->Close();
    q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(Romaneio_());
    q->Open();
  }
  for (TDBText* t :
       {lblTotalPedidoUnd, lblTotalPedidoPeso, lblTotalExpedidoUnd, lblTotalExpedidoPeso})
    t->DataChange();
}

void TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorLurvaneBeforePost(data::TDataSet& ds) {
  ds.FieldByName("PESO_EXPEDIDO")->SetValue(ds.FieldByName("PESO_BRUTO")->Value());
  const double quantidade = Numero(ds.FieldByName("QUANTIDADE_EXPEDIDA"));
  if (quantidade <= 0)
    Para({tmAviso, "",
          "Atenção! Quantidade não pode ser menor ou igual a zero. Por favor, verifique!"});
  GravaItemSemLeitor(ds.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value(),
                     Numero(ds.FieldByName("PESO_BRUTO")), quantidade);
}

void TF_Faturamento_Detalhe_Romaneio::Q_ItensSemLeitorLurvaneAfterPost(data::TDataSet& ds) {
  // Written by the post itself: nothing stays cached.
  Q_ItensSemLeitorLurvane->CommitUpdates();
  const rtl::Variant item = ds.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value();
  AtualizaExpedicaoPedido(rtl::Variant(Romaneio_()), ds.FieldByName("SEQUENCIAL_PEDIDO")->Value());
  if (atualizandoLurvane_) return;
  ReabreItensSemLeitorLurvane();
  Q_ItensSemLeitorLurvane->Locate("SEQUENCIAL_ITEM_PEDIDO", item);
}

void TF_Faturamento_Detalhe_Romaneio::AtualizaItensSemLeitorLurvane() {
  ReabreItensSemLeitorLurvane();
  atualizandoLurvane_ = true;
  try {
    data::TQuery& q = *Q_ItensSemLeitorLurvane;
    for (q.First(); !q.Eof(); q.Next()) {
      q.Edit();
      q.Post();
    }
  } catch (...) {
    atualizandoLurvane_ = false;
    throw;
  }
  atualizandoLurvane_ = false;
  ReabreItensSemLeitorLurvane();
}

// ------------------------------------------------------------------ certificates

void TF_Faturamento_Detalhe_Romaneio::MontaCertificados() {
  auto* botoes = Cria<TPanel>(this, TabSheet3, "pnlBotoesCertificado");
  botoes->SetBevelOuter(bvNone);
  botoes->SetAlign(alTop);
  botoes->SetHeight(38);
  btn_Adiciona = Cria<TButton>(this, botoes, "btn_Adiciona");
  btn_Adiciona->SetCaption("Adicionar");
  btn_Adiciona->SetBounds(8, 5, 90, 28);
  btn_excluir = Cria<TButton>(this, botoes, "btn_excluir");
  btn_excluir->SetCaption("Excluir");
  btn_excluir->SetBounds(104, 5, 90, 28);
  btn_Adiciona->OnClick = [this](TObject* s) { btn_AdicionaClick(s); };
  btn_excluir->OnClick = [this](TObject* s) { btn_excluirClick(s); };
  Adiciona1->OnClick = [this](TObject* s) { btn_AdicionaClick(s); };
  Exclui1->OnClick = [this](TObject* s) { btn_excluirClick(s); };
  DBGrid2 = Cria<TcxGrid>(this, TabSheet3, "DBGrid2");
  DBGrid2->SetAlign(alClient);
  DBGrid2View = new TcxGridDBTableView(this);
  DBGrid2View->SetName("DBGrid2View");
  DBGrid2->SetActiveView(DBGrid2View);
  DBGrid2View->SetDataSource(DS_Certificado);
  TcxGridDBColumn* c = DBGrid2View->CreateColumn();
  c->SetName("colCSN");
  c->FieldName = "CERTIFICADO_SANITARIO_NACIONAL";
  c->Caption = "CSN";
  c->Width = 300;
}

void TF_Faturamento_Detalhe_Romaneio::btn_AdicionaClick(TObject*) {
  Q_Certificado->Append();
  if (DBGrid2->CanFocus()) DBGrid2->SetFocus();
}

void TF_Faturamento_Detalhe_Romaneio::CertificadoSaiColuna() {
  data::TQuery& q = *Q_Certificado;
  if (q.Editing() && !rtl::Trim(TextoDe(q.FieldByName("CERTIFICADO_SANITARIO_NACIONAL"))).empty())
    q.Post();
  if (q.State() != data::dsInsert) q.Append();
  if (DBGrid2->CanFocus()) DBGrid2->SetFocus();
}

void TF_Faturamento_Detalhe_Romaneio::FormKeyPress(TObject* Sender, char16_t& Key) {
  // Enter on the certificate grid's only column starts the next certificate.
  if (Key == u'\r' && ActiveControl() == DBGrid2) {
    Key = 0;
    CertificadoSaiColuna();
    return;
  }
  TF_DetailGrid2::FormKeyPress(Sender, Key);
}

void TF_Faturamento_Detalhe_Romaneio::btn_excluirClick(TObject*) {
  data::TQuery& q = *Q_Certificado;
  if (q.State() == data::dsInsert) q.Cancel();
  if (q.IsEmpty()) Para({tmAviso, kAdvertencia, "Não existe nenhum registro para ser excluído!"});
  q.Delete();
}

// ------------------------------------------------------------------ "Transporte"

void TF_Faturamento_Detalhe_Romaneio::MontaTransporte() {
  data::TDataSource* ds = F_Faturamento->DS_Romaneio;
  pgcTransporte = Cria<TPageControl>(this, tbsTransporte, "pgcTransporte");
  pgcTransporte->SetAlign(alClient);
  auto pagina = [this](const char* nome, const char* texto) {
    auto* t = Cria<TTabSheet>(this, pgcTransporte, nome);
    t->SetPageControl(pgcTransporte);
    t->SetCaption(texto);
    return t;
  };
  tbsProdutoPredominante = pagina("tbsProdutoPredominante", "Produto Predominante");
  tbsValePedagio = pagina("tbsValePedagio", "Vale Pedágio");
  tbsPagamentoFrete = pagina("tbsPagamentoFrete", "Pagamento Frete");
  MontaPagamentoFrete();

  TTabSheet* p = tbsProdutoPredominante;
  Rotulo(this, p, "lblTipoCarga", "Tipo da Carga", 8, 8);
  DBLKTipoCarga =
      CampoDB<TDBLookupComboBox>(this, p, "DBLKTipoCarga", ds, "TIPO_CARGA", 8, 26, 300);
  DBLKTipoCarga->SetListSource(DS_TipoCarga);
  DBLKTipoCarga->KeyField = "Código";
  DBLKTipoCarga->ListField = "Descrição";
  Rotulo(this, p, "lblProdPredominante", "Produto Predominante", 8, 58);
  DBEProdPredominante = Cria<TEdit>(this, p, "DBEProdPredominante");
  DBEProdPredominante->SetBounds(8, 76, 90, 24);
  B_ProdPredominante = BotaoBusca(this, p, "B_ProdPredominante", 100, 76);
  DBTDescProduto = Rotulo(this, p, "DBTDescProduto", "", 132, 80, 360);
  Rotulo(this, p, "lblNcm", "Código NCM", 8, 108);
  LBL_NCM = Rotulo(this, p, "LBL_NCM", "-", 8, 126, 120);
  Rotulo(this, p, "lblGtin", "GTIN", 140, 108);
  LBL_GTIN = Rotulo(this, p, "LBL_GTIN", "", 140, 126, 160);
  Rotulo(this, p, "lblCepInicial", "CEP Inicial", 8, 156);
  DBE_CEPInicial = CampoDB<TDBEdit>(this, p, "DBE_CEPInicial", ds, "CEP_INICIAL", 8, 174, 100);
  B_CEPInicial = BotaoBusca(this, p, "B_CEPInicial", 110, 174);
  Rotulo(this, p, "lblCepFinal", "CEP Final", 150, 156);
  DBE_CEPFinal = CampoDB<TDBEdit>(this, p, "DBE_CEPFinal", ds, "CEP_FINAL", 150, 174, 100);
  B_CEPFinal = BotaoBusca(this, p, "B_CEPFinal", 252, 174);
  DBEProdPredominante->OnExit = [this](TObject* s) { DBEProdPredominanteExit(s); };
  B_ProdPredominante->OnClick = [this](TObject* s) { B_ProdPredominanteClick(s); };
  DBE_CEPInicial->OnExit = [this](TObject* s) { DBE_CEPInicialExit(s); };
  DBE_CEPFinal->OnExit = [this](TObject* s) { DBE_CEPFinalExit(s); };
  B_CEPInicial->OnClick = [this](TObject*) { PesquisaCep(DBE_CEPInicial, "CEP_INICIAL"); };
  B_CEPFinal->OnClick = [this](TObject*) { PesquisaCep(DBE_CEPFinal, "CEP_FINAL"); };

  auto* botoes = Cria<TPanel>(this, tbsValePedagio, "pnlBotoesValePedagio");
  botoes->SetBevelOuter(bvNone);
  botoes->SetAlign(alTop);
  botoes->SetHeight(38);
  auto botao = [this, botoes](const char* nome, const char* texto, const char* dica, int x) {
    auto* b = Cria<TButton>(this, botoes, nome);
    b->SetCaption(texto);
    b->SetHint(dica);
    b->SetShowHint(true);
    b->SetBounds(x, 5, 90, 28);
    return b;
  };
  btnInserirValePedagio = botao("btnInserirValePedagio", "Incluir", "Inclui Vale Pedagio", 8);
  btnAlterarValePedagio = botao("btnAlterarValePedagio", "Alterar", "Altera o Vale Pedagio", 104);
  btnExcluirValePedagio = botao("btnExcluirValePedagio", "Excluir", "Exclui o Vale Pedagio", 200);
  btnInserirValePedagio->OnClick = [this](TObject* s) { btnInserirValePedagioClick(s); };
  btnAlterarValePedagio->OnClick = [this](TObject* s) { btnAlterarValePedagioClick(s); };
  btnExcluirValePedagio->OnClick = [this](TObject* s) { btnExcluirValePedagioClick(s); };
  grdValePedagio = Cria<TcxGrid>(this, tbsValePedagio, "grdValePedagio");
  grdValePedagio->SetAlign(alClient);
  grdValePedagioView = new TcxGridDBTableView(this);
  grdValePedagioView->SetName("grdValePedagioView");
  grdValePedagio->SetActiveView(grdValePedagioView);
  TcxGridDBTableView* v = grdValePedagioView;
  v->SetDataSource(DS_CteValePedagio);
  v->Editing = false;
  auto coluna = [v](const char* campo, const char* titulo, int largura) {
    TcxGridDBColumn* c = v->CreateColumn();
    c->SetName(std::string("colVale") + campo);
    c->FieldName = campo;
    c->Caption = titulo;
    c->Width = largura;
    c->Editing = false;
    return c;
  };
  coluna("FORNECEDOR_CNPJ", "CNPJ Fornecedor", 150);
  coluna("NUM_COMPROVANTE", "Número Comprovante", 150);
  coluna("RESPONSAVEL_CNPJ", "CNPJ Responsável pelo Pagamento", 220);
  TcxGridDBColumn* valor = coluna("VALOR", "Valor Vale Pedágio", 130);
  valor->Alignment = taRightJustify;
  v->AddFooterSummary(valor, skSum, "#,0.00");
  v->OnCellDblClick = [this](TcxGridDBTableView*, TcxGridDBColumn*) {
    btnAlterarValePedagioClick(nullptr);
  };
}

void TF_Faturamento_Detalhe_Romaneio::ExibePedidoCTe(bool visivel) {
  for (TControl* c :
       std::initializer_list<TControl*>{lblPedidoCTe, edtPedidoCTe, btnPesquisaPedidoCTe})
    c->SetVisible(visivel);
}

void TF_Faturamento_Detalhe_Romaneio::ExibeTipoOperacaoTransportadora() {
  const bool exibe =
      Parametro("ATIVAR_INTEGRACAO_MULTI_CTE") == "1" || Parametro("LAYOUT_INTEGRACAO") == "A";
  Q_TIpoOperacaoTransportadora->Close();
  if (exibe) Q_TIpoOperacaoTransportadora->Open();
  lblTipoOperacao->SetVisible(exibe);
  cmbTipoOperacaoTransportadora->SetVisible(exibe);
}

void TF_Faturamento_Detalhe_Romaneio::edtPedidoCTeExit(TObject*) {
  data::TField* pedido = Campo("ID_CTE_PEDIDO");
  if (pedido->IsNull()) return;
  std::optional<TRecusaPedidoCTe> recusa =
      ConferePedidoCTe(pedido->Value(), Campo("SEQUENCIAL_TRANSPORTADORA")->Value());
  if (!recusa) return;
  if (recusa->Confirmacao)
    MessageDlg(recusa->Texto, mtConfirmation, {mbOK});
  else
    MostraMensagemEmDialogo({tmInformacao, "", recusa->Texto});
  FocaPedidoCTe();
  rtl::Abort();
}

void TF_Faturamento_Detalhe_Romaneio::btnPesquisaPedidoCTeClick(TObject*) {
  FocaPedidoCTe();
  data::TParams params;
  params.CreateParam(data::ftFloat, "CODIGO_EMPRESA")->SetValue(Campo("CODIGO_EMPRESA")->Value());
  params.CreateParam(data::ftFloat, "SEQUENCIAL_TRANSPORTADORA")
      ->SetValue(Campo("SEQUENCIAL_TRANSPORTADORA")->Value());
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  rtl::Variant v =
      F_PesquisaGlobal5->Open(SqlPesquisaPedidoCTe(), params, 1, 1, 1, pgWordSearch, "");
  // Cancelling keeps the order already there, as every other search does.
  if (v.IsNull()) return;
  EditaRomaneio();
  Campo("ID_CTE_PEDIDO")->SetValue(v);
  edtPedidoCTeExit(nullptr);
}

void TF_Faturamento_Detalhe_Romaneio::MostraProduto(const std::string& codigo) {
  rtl::Variant descricao = BuscaValor("ZELTA_VEN.PRODUTO", "DESCRICAO", "CODIGO_PRODUTO", codigo);
  DBTDescProduto->SetCaption(descricao.IsNull() ? "" : descricao.AsString());
  std::string ncm = descricao.IsNull() ? "" : NcmProduto(codigo);
  LBL_NCM->SetCaption(ncm.empty() ? "-" : ncm);
  LBL_GTIN->SetCaption(
      descricao.IsNull()
          ? ""
          : GtinProduto(codigo, static_cast<std::int64_t>(
                                    Numero(Faturamento().Q_Empresa->FindField("CODIGO_EMPRESA")))));
}

void TF_Faturamento_Detalhe_Romaneio::DBEProdPredominanteExit(TObject*) {
  const std::string codigo = rtl::Trim(DBEProdPredominante->Text());
  if (codigo.empty()) return;
  rtl::Variant sequencial =
      BuscaValor("ZELTA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", codigo);
  if (sequencial.IsNull()) {
    MostraMensagemEmDialogo({tmErro, "", "Produto não encontrado. Por favor, verifique!"});
    DBEProdPredominante->SetText("");
    DBTDescProduto->SetCaption("");
    LBL_NCM->SetCaption("-");
    LBL_GTIN->SetCaption("");
    if (DBEProdPredominante->CanFocus()) DBEProdPredominante->SetFocus();
    rtl::Abort();
  }
  if (Campo("SQ_PRODUTO_PREDOMINANTE")->Value() != sequencial) {
    EditaRomaneio();
    Campo("SQ_PRODUTO_PREDOMINANTE")->SetValue(sequencial);
  }
  MostraProduto(codigo);
}

void TF_Faturamento_Detalhe_Romaneio::B_ProdPredominanteClick(TObject*) {
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  rtl::Variant v = F_PesquisaGlobal5->Open(
      "SELECT CODIGO_PRODUTO \"Código\", DESCRICAO \"Descrição\" FROM ZELTA_VEN.PRODUTO", 1, 2, 1,
      pgWordSearch, "");
  if (v.IsNull()) return;
  DBEProdPredominante->SetText(v.AsString());
  DBEProdPredominanteExit(nullptr);
}

void TF_Faturamento_Detalhe_Romaneio::SaidaCep(TDBEdit* edit, const char* campo) {
  const std::string cep = TextoDe(Campo(campo));
  if (cep.empty() || CepExiste(cep)) return;
  MostraMensagemEmDialogo({tmErro, "", "CEP Inexistente. Por Favor, verifique!"});
  Campo(campo)->Clear();
  if (edit->CanFocus()) edit->SetFocus();
  rtl::Abort();
}

void TF_Faturamento_Detalhe_Romaneio::DBE_CEPInicialExit(TObject*) {
  SaidaCep(DBE_CEPInicial, "CEP_INICIAL");
}

void TF_Faturamento_Detalhe_Romaneio::DBE_CEPFinalExit(TObject*) {
  SaidaCep(DBE_CEPFinal, "CEP_FINAL");
}

void TF_Faturamento_Detalhe_Romaneio::PesquisaCep(TDBEdit* edit, const char* campo) {
  if (edit->CanFocus()) edit->SetFocus();
  rtl::Variant v =
      Pesquisa5("SELECT CEP \"CEP\", LOGRADOURO \"Logradouro\" FROM ZELTA_FIN.CEP", 1, 1, 1);
  if (v.IsNull()) return;
  EditaRomaneio();
  Campo(campo)->SetAsString(v.AsString());
  SaidaCep(edit, campo);
}

void TF_Faturamento_Detalhe_Romaneio::PadroesTransporte() {
  TF_Faturamento& fat = Faturamento();
  const std::string tipoCarga = rtl::Trim(ParametroFaturamento(fat, "TIPO_CARGA"));
  if (!tipoCarga.empty() && rtl::Trim(TextoDe(Campo("TIPO_CARGA"))).empty()) {
    if (!Q_TipoCarga->Active()) Q_TipoCarga->Open();
    EditaRomaneio();
    Campo("TIPO_CARGA")->SetAsString(tipoCarga);
  }
  const std::string produto = rtl::Trim(ParametroFaturamento(fat, "SEQ_PRODUTO_PREDOMINANTE"));
  if (!produto.empty() && Campo("SQ_PRODUTO_PREDOMINANTE")->IsNull()) {
    rtl::Variant codigo = BuscaValor("ZELTA_VEN.PRODUTO", "CODIGO_PRODUTO", "SEQUENCIAL_PRODUTO",
                                     rtl::Variant(produto));
    if (!codigo.IsNull()) {
      DBEProdPredominante->SetText(codigo.AsString());
      DBEProdPredominanteExit(nullptr);
    }
  }
  if (ParametroFaturamento(fat, "PREENCHER_CEP_AUTOMATICAMENTE") != "1") return;
  if (TextoDe(Campo("CEP_INICIAL")).empty()) {
    rtl::Variant cep =
        BuscaValor("ZELTA_FIS.EMPRESA", "CEP", "CODIGO_EMPRESA", Campo("CODIGO_EMPRESA")->Value());
    if (!cep.IsNull() && !rtl::Trim(cep.AsString()).empty()) {
      EditaRomaneio();
      Campo("CEP_INICIAL")->SetAsString(cep.AsString());
    }
  }
  if (TextoDe(Campo("CEP_FINAL")).empty()) {
    std::string cep = CepClientePrimeiroPedido(Romaneio_());
    if (!cep.empty()) {
      EditaRomaneio();
      Campo("CEP_FINAL")->SetAsString(cep);
    }
  }
}

void TF_Faturamento_Detalhe_Romaneio::ReabreValePedagio() {
  Q_CteValePedagio->Close();
  Q_CteValePedagio->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(Romaneio_());
  Q_CteValePedagio->Open();
}

void TF_Faturamento_Detalhe_Romaneio::EditaValePedagio(bool novo) {
  auto* dialogo = new TF_Faturamento_Detalhe_RomaneioValePedagio(this, Romaneio_(), MASK_CNPJ);
  try {
    dialogo->Liga(*Q_CteValePedagio);
    if (novo)
      dialogo->NovoRegistro(*Q_CteValePedagio);
    else
      dialogo->AlteraRegistro(*Q_CteValePedagio);
  } catch (...) {
    dialogo->Free();
    ReabreValePedagio();
    throw;
  }
  dialogo->Free();
  ReabreValePedagio();
}

void TF_Faturamento_Detalhe_Romaneio::btnInserirValePedagioClick(TObject*) {
  if (!btnInserirValePedagio->Enabled()) return;
  // The load is saved first, so that the voucher belongs to a load the database has.
  if (Romaneio().Editing()) {
    Grava();
    EditaRomaneio();
  }
  EditaValePedagio(true);
}

void TF_Faturamento_Detalhe_Romaneio::btnAlterarValePedagioClick(TObject*) {
  if (!btnAlterarValePedagio->Enabled() || Q_CteValePedagio->IsEmpty()) return;
  EditaValePedagio(false);
}

void TF_Faturamento_Detalhe_Romaneio::btnExcluirValePedagioClick(TObject*) {
  if (!btnExcluirValePedagio->Enabled() || Q_CteValePedagio->IsEmpty()) return;
  auto* dialogo = new TF_Faturamento_Detalhe_RomaneioValePedagio(this, Romaneio_(), MASK_CNPJ);
  try {
    dialogo->ExcluiRegistro(*Q_CteValePedagio);
  } catch (...) {
    dialogo->Free();
    ReabreValePedagio();
    throw;
  }
  dialogo->Free();
  ReabreValePedagio();
}

// ------------------------------------------------------------------ transport data

void TF_Faturamento_Detalhe_Romaneio::DBEdit2Exit(TObject*) {
  data::TField* codigo = Campo("SEQUENCIAL_TRANSPORTADORA");
  std::optional<TTransportadora> t;
  if (!codigo->IsNull()) t = LeTransportadora(codigo->Value());
  if (!t) {
    if (!TextoDe(Campo("RAZAO_SOCIAL")).empty() || !Campo("ID_CTE_PEDIDO")->IsNull()) {
      EditaRomaneio();
      Campo("RAZAO_SOCIAL")->Clear();
      Campo("ID_CTE_PEDIDO")->Clear();
    }
    ExibePedidoCTe(false);
  } else {
    if (TextoDe(Campo("RAZAO_SOCIAL")) != t->RazaoSocial) {
      EditaRomaneio();
      Campo("RAZAO_SOCIAL")->SetAsString(t->RazaoSocial);
    }
    if (EntidadeAtiva(t->IdEntidade) != 1)
      Para({tmErro, "",
            "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro "
            "de Entidades! "});
    ExibePedidoCTe(t->GerarConhecimento == 1);
  }
  tbsTransporte->SetTabVisible(
      t && TransportadoraGeraMDFe(Numero(Campo("CODIGO_EMPRESA")), codigo->AsFloat()));
  PageControl1->SetVisible(TabPedidoSemLeitor->TabVisible() ||
                           TabPedidoSemLeitorLurvane->TabVisible() || TabSheet3->TabVisible() ||
                           tbsTransporte->TabVisible() || TabExpedicaoArmazem->TabVisible() ||
                           tbsRemessaFormacaoLote->TabVisible());
  if (!Q_TipoCarga->Active()) Q_TipoCarga->Open();
  if (tbsTransporte->TabVisible()) PadroesTransporte();
  AtualizaValoresTela();
}

void TF_Faturamento_Detalhe_Romaneio::RegraPessoa(const char* campoCodigo, const char* campoNome,
                                                  const char* mensagem) {
  data::TField* codigo = Campo(campoCodigo);
  TFuncionario f = codigo->IsNull() ? TFuncionario{} : LeFuncionario(codigo->Value());
  if (TextoDe(Campo(campoNome)) != f.Nome) {
    EditaRomaneio();
    if (f.Nome.empty())
      Campo(campoNome)->Clear();
    else
      Campo(campoNome)->SetAsString(f.Nome);
  }
  if (!f.Nome.empty() && !f.Ativo) Para({tmErro, "", mensagem});
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit8Exit(TObject*) {
  RegraPessoa("CODIGO_MOTORISTA", "MOTORISTA_NOME",
              "Atenção! Esse Motorista encontra-se inativada no Sistema. Verificar o Cadastro de "
              "Entidades! ");
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit9Exit(TObject*) {
  RegraPessoa("CODIGO_ENTREGADOR", "ENTREGADOR_NOME",
              "Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro "
              "de Entidades! ");
}

void TF_Faturamento_Detalhe_Romaneio::DBE_Entregador2Exit(TObject*) {
  RegraPessoa("CODIGO_ENTREGADOR2", "ENTREGADOR_NOME2",
              "Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro "
              "de Entidades! ");
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit7Exit(TObject*) {
  data::TField* codigo = Campo("CODIGO_VEICULO");
  if (codigo->IsNull()) {
    if (!Campo("VEICULO_DESCRICAO")->IsNull()) {
      EditaRomaneio();
      Campo("VEICULO_DESCRICAO")->Clear();
    }
    AtualizaValoresTela();
    return;
  }
  std::optional<TVeiculo> veiculo = LeVeiculo(codigo->Value());
  if (codigo->AsString() != vCodigoVeiculoOld.AsString()) {
    vCodigoVeiculoOld = codigo->Value();
    if (!veiculo) Para({tmAviso, "", "Atenção! Veículo não localizado. Verifique!"});
    if (veiculo->Ativo != "A")
      Para({tmAviso, "", "Atenção! Veículo encontra-se Inativo no sistema. Verifique!"});
    EditaRomaneio();
    Campo("VEICULO_DESCRICAO")->SetAsString(veiculo->Descricao);
    Campo("CAPACIDADE_CARGA")->SetValue(veiculo->Capacidade);
    AtualizaValoresTela();
    if (Faturamento().frete) edtValorFreteExit(nullptr);
    if (DBEdit8->CanFocus()) DBEdit8->SetFocus();
  }
  if (Campo("CODIGO_MOTORISTA")->IsNull() && Campo("CODIGO_ENTREGADOR")->IsNull()) {
    // The vehicle's usual crew, counted only when it names a driver who is an employee.
    std::optional<TTripulacao> t = TripulacaoPadrao(codigo->Value());
    const bool motorista = t && !t->Motorista.IsNull() && t->Motorista.AsFloat() > 0 &&
                           !LeFuncionario(t->Motorista).Nome.empty();
    EditaRomaneio();
    if (motorista) {
      Campo("CODIGO_MOTORISTA")->SetValue(t->Motorista);
      DBEdit8Exit(nullptr);
      const bool entregador = !t->Entregador.IsNull() && t->Entregador.AsFloat() > 0;
      if (entregador)
        Campo("CODIGO_ENTREGADOR")->SetValue(t->Entregador);
      else
        Campo("CODIGO_ENTREGADOR")->Clear();
      DBEdit9Exit(nullptr);
      if (!entregador) Campo("ENTREGADOR_NOME")->Clear();
    } else {
      for (const char* c :
           {"CODIGO_MOTORISTA", "MOTORISTA_NOME", "CODIGO_ENTREGADOR", "ENTREGADOR_NOME"})
        Campo(c)->Clear();
    }
    if (veiculo && TextoDe(Campo("PLACA_VEICULO")).empty())
      Campo("PLACA_VEICULO")->SetValue(veiculo->Placa);
  }
  AtualizaValoresTela();
}

void TF_Faturamento_Detalhe_Romaneio::cmbUFExit(TObject*) {
  if (v_pedido_exportacao) return;
  DBEdit1->SetEditMask(MascaraPlaca(TextoDe(Campo("UF_PLACA"))));
  DBEdit1->DataChange();
}

void TF_Faturamento_Detalhe_Romaneio::PesquisaFuncionario(
    TDBEdit* edit, const char* campo, void (TF_Faturamento_Detalhe_Romaneio::*saida)(TObject*)) {
  if (edit->CanFocus()) edit->SetFocus();
  rtl::Variant v = PesquisaPalavra(SqlPesquisaFuncionario());
  if (v.IsNull()) return;
  EditaRomaneio();
  Campo(campo)->SetValue(v);
  (this->*saida)(nullptr);
}

void TF_Faturamento_Detalhe_Romaneio::b_transportadoraClick(TObject*) {
  if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
  rtl::Variant v = Pesquisa5(
      "SELECT /*PRG#4407*/ t.Razao_Social \"Razão Social\", t.Sequencial_Transportadora "
      "\"Código\", e.CPF_CNPJ \"CNPJ/CPF\" FROM ZELTA_VEN.Transportadora t, zelta_ven.v_entidade e "
      "WHERE t.id_entidade = e.id_entidade",
      2, 3, 1);
  if (v.IsNull()) return;
  EditaRomaneio();
  Campo("SEQUENCIAL_TRANSPORTADORA")->SetValue(v);
  DBEdit2Exit(nullptr);
}

void TF_Faturamento_Detalhe_Romaneio::b_veiculoClick(TObject*) {
  if (DBEdit7->CanFocus()) DBEdit7->SetFocus();
  rtl::Variant v = Pesquisa5(SqlPesquisaVeiculo(), 2, 3, 1);
  if (v.IsNull()) return;
  EditaRomaneio();
  Campo("CODIGO_VEICULO")->SetValue(v);
  DBEdit7Exit(nullptr);
}

void TF_Faturamento_Detalhe_Romaneio::b_motoristaClick(TObject*) {
  PesquisaFuncionario(DBEdit8, "CODIGO_MOTORISTA", &TF_Faturamento_Detalhe_Romaneio::DBEdit8Exit);
}

void TF_Faturamento_Detalhe_Romaneio::b_entregadorClick(TObject*) {
  PesquisaFuncionario(DBEdit9, "CODIGO_ENTREGADOR", &TF_Faturamento_Detalhe_Romaneio::DBEdit9Exit);
}

void TF_Faturamento_Detalhe_Romaneio::b_entregador2Click(TObject*) {
  PesquisaFuncionario(DBE_Entregador2, "CODIGO_ENTREGADOR2",
                      &TF_Faturamento_Detalhe_Romaneio::DBE_Entregador2Exit);
}

void TF_Faturamento_Detalhe_Romaneio::ExibeSetorEntrega(bool visivel) {
  // The sector takes a line of its own above the transport panel.
  PanelSetorEntrega->SetVisible(visivel);
  ArrumaCabecalho();
}

void TF_Faturamento_Detalhe_Romaneio::ExibeContainer() {
  Q_Container->Close();
  Q_Container->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(Romaneio_());
  Q_Container->Open();
  const rtl::Variant pais = LeConfiguracao("CODIGO_PAIS_EMPRESA");
  const bool paraguai = !pais.IsNull() && pais.AsFloat() == 5860;
  Panel5->SetVisible(!Q_Container->IsEmpty() || paraguai);
  // The orders' container wins; without one, the number typed on the load stays.
  if (!Q_Container->IsEmpty()) {
    const rtl::Variant numero = Q_Container->FieldByName("NUMERO_CONTAINER")->Value();
    if (Campo("NUMERO_CONTAINER")->Value() != numero) {
      EditaRomaneio();
      Campo("NUMERO_CONTAINER")->SetValue(numero);
    }
  }
  ArrumaCabecalho();
}

void TF_Faturamento_Detalhe_Romaneio::ExibeSeloFiscal(bool visivel) {
  for (TControl* c : std::initializer_list<TControl*>{lblSeloFiscal, DBEdit16, DBEdit19,
                                                      lblSerieSeloFiscal, DBEdit20})
    c->SetVisible(visivel);
  Panel1->SetWidth(visivel ? 738 : 760);
  Panel1->SetHeight(visivel ? 234 : 188);
  ArrumaCabecalho();
}

void TF_Faturamento_Detalhe_Romaneio::ArrumaCabecalho() {
  int y = 66;
  if (PanelSetorEntrega->Visible()) y += PanelSetorEntrega->Height() + 2;
  Panel1->SetTop(y);
  y += Panel1->Height() + 2;
  if (Panel5->Visible()) {
    Panel5->SetTop(y);
    y += Panel5->Height() + 2;
  }
  pnlPainelDados->SetHeight(y);
}

void TF_Faturamento_Detalhe_Romaneio::b_setor_entregaClick(TObject*) {
  if (DBEdit15->CanFocus()) DBEdit15->SetFocus();
  rtl::Variant v = PesquisaPalavra(
      "SELECT /*PRG #4407*/ descricao \"Descrição\", codigo_setor_entrega \"Código\"\n"
      "FROM ZELTA_VEN.setor_entrega\n"
      "WHERE descricao like :wordsearch");
  if (v.IsNull()) return;
  EditaRomaneio();
  Campo("CODIGO_SETOR_ENTREGA")->SetValue(v);
  DBEdit15Exit(nullptr);
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit15Exit(TObject*) {
  if (!Romaneio().Editing()) return;
  data::TField* codigo = Campo("CODIGO_SETOR_ENTREGA");
  rtl::Variant id, descricao;
  if (!TextoDe(codigo).empty()) {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT ID_SETOR_ENTREGA, DESCRICAO FROM ZELTA_VEN.SETOR_ENTREGA\n"
        " WHERE CODIGO_SETOR_ENTREGA = :CODIGO");
    q.ParamByName("CODIGO")->SetAsString(TextoDe(codigo));
    q.Open();
    if (!q.IsEmpty()) {
      id = q.FieldByName("ID_SETOR_ENTREGA")->Value();
      descricao = q.FieldByName("DESCRICAO")->Value();
    }
  }
  Campo("ID_SETOR_ENTREGA")->SetValue(id);
  Campo("DESCRICAO_SETOR_ENTREGA")->SetValue(descricao);
  AtualizaValoresTela();
  if (Faturamento().frete) MostraValoresFrete();
}

// ------------------------------------------------------------------ weights

void TF_Faturamento_Detalhe_Romaneio::CheckBox1Click(TObject*) {
  const bool importa = CheckBox1->Checked();
  b_ImportaPesos->SetEnabled(importa);
  grdFamiliaGrupoDBTableView1->Editing = !importa;
}

void TF_Faturamento_Detalhe_Romaneio::b_ImportaPesosClick(TObject*) {
  auto situacao = [this](const std::string& s) {
    Label3->SetCaption(s);
    Application->ProcessMessages();
  };
  try {
    ImportaPesosRomaneio(Database1(), Romaneio_(), PastaArquivosPesagem(), situacao);
  } catch (const EArquivoPesagem& e) {
    Para({tmErro, "", e.what()});
  }
  ReabreItens();
  AtualizaCreditoCliente();
}

std::string TF_Faturamento_Detalhe_Romaneio::SqlPesagens() const {
  return "SELECT p.placa \"Placa\", p.uf_placa \"UF\", p.id_pesagem \"Pesagem\",\n"
         "       p.data_tara \"Data Pesagem Tara\", p.observacao \"Observação\"\n"
         "  FROM ZELTA_PEC.PESAGEM p\n"
         " WHERE p.codigo_empresa = :CODIGO_EMPRESA\n"
         "   AND p.id_categoria_pesagem IS NOT NULL AND NVL(p.tara, 0) > 0\n"
         "   AND NVL(p.cancelado, 0) = 0\n"
         "   AND p.data_criacao >= TRUNC(SYSDATE) - 7 AND p.data_criacao < TRUNC(SYSDATE) + 1\n"
         " ORDER BY p.id_pesagem DESC";
}

void TF_Faturamento_Detalhe_Romaneio::btn_pesagemClick(TObject*) {
  if (DBEdit13->CanFocus()) DBEdit13->SetFocus();
  data::TParams params;
  params.CreateParam(data::ftFloat, "CODIGO_EMPRESA")->SetValue(Campo("CODIGO_EMPRESA")->Value());
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  rtl::Variant v = F_PesquisaGlobal5->Open(SqlPesagens(), params, 3, 1, 3, pgWordSearch, "");
  if (v.IsNull()) return;
  EditaRomaneio();
  Campo("ID_PESAGEM")->SetValue(v);
  DBEdit13Exit(nullptr);
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit13Exit(TObject*) {
  data::TField* pesagem = Campo("ID_PESAGEM");
  if (pesagem->IsNull()) {
    DBEdit1->SetEnabled(true);
    cmbUF->SetEnabled(true);
    return;
  }
  std::string problemas =
      ValidaPesagemRomaneio(static_cast<std::int64_t>(pesagem->AsFloat()), Romaneio_());
  if (!problemas.empty()) {
    MostraMensagemEmDialogo({tmAviso, "", problemas});
    if (DBEdit13->CanFocus()) DBEdit13->SetFocus();
    rtl::Abort();
  }
  rtl::Variant placa = BuscaValor("ZELTA_PEC.PESAGEM", "PLACA", "ID_PESAGEM", pesagem->Value(),
                                  "NVL(CANCELADO, 0) = 0");
  EditaRomaneio();
  Campo("PLACA_VEICULO")->SetValue(placa);
  if (TextoDe(Campo("PLACA_VEICULO")).empty())
    Para({tmAviso, "",
          "Id da Pesagem não localizado! Verifique as Pesagens efetuadas no Balanção!"});
  Campo("UF_PLACA")
      ->SetValue(BuscaValor("ZELTA_PEC.PESAGEM", "UF_PLACA", "ID_PESAGEM", pesagem->Value()));
  DBEdit1->SetEnabled(false);
  cmbUF->SetEnabled(TextoDe(Campo("UF_PLACA")).empty());
}

void TF_Faturamento_Detalhe_Romaneio::btnObterPesoClick(TObject*) {
  if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
  auto foca = [this] {
    if (DBEdit13->CanFocus()) DBEdit13->SetFocus();
  };
  if (Campo("ID_PESAGEM")->IsNull()) {
    MostraMensagemEmDialogo({tmErro, "",
                             "Atenção: É necessário informar uma pesagem para poder obter o peso "
                             "correspondente. Por favor verifique!"});
    foca();
    return;
  }
  rtl::Variant peso =
      BuscaValor("ZELTA_PEC.PESAGEM", "PESO_LIQUIDO", "ID_PESAGEM", Campo("ID_PESAGEM")->Value());
  if (peso.IsNull()) {
    MostraMensagemEmDialogo(
        {tmErro, "", "Atenção: A Pesagem informada não foi localizada. Por favor verifique!"});
    foca();
    return;
  }
  if (!Q_Item_Pedido->Editing()) Q_Item_Pedido->Edit();
  Q_Item_Pedido->FieldByName("QUANTIDADE_PESO")->SetValue(peso);
  PesoBrutoItemAtual();
}

// ------------------------------------------------------------------ save

void TF_Faturamento_Detalhe_Romaneio::ConfereMonitoramento() {
  if (Parametro("LAYOUT_INTEGRACAO") != "T") return;
  rtl::Variant rota = BuscaValor("ZELTA_VEN.ROMANEIO", "POLYLINE_ROTEIRIZADOR",
                                 "SEQUENCIAL_ROMANEIO", rtl::Variant(Romaneio_()));
  if (rota.IsNull() || rota.AsString().empty()) return;
  if (Campo("SEQUENCIAL_TRANSPORTADORA")->IsNull())
    Para({tmAviso, "",
          "Atenção! É Necessário selecionar a Transportadora para a utilização do Monitoramento "
          "de Viagens Trafegus!"});
  if (Campo("CODIGO_MOTORISTA")->IsNull())
    Para({tmAviso, "",
          "Atenção! É Necessário selecionar o Motorista para a utilização do Monitoramento de "
          "Viagens Trafegus!"});
}

void TF_Faturamento_Detalhe_Romaneio::B_GravaClick(TObject* Sender) {
  ConfereMonitoramento();
  const std::string modalidade = std::to_string(vCodigoModalidadeFrete);
  if (Parametro("VALIDAR_TIPO_FRETE_ROMANEIO") == "1" &&
      (modalidade[0] == '0' || modalidade[0] == '3'))
    for (const char* c : {"CODIGO_MOTORISTA", "CODIGO_VEICULO", "SEQUENCIAL_TRANSPORTADORA"})
      if (Numero(Campo(c)) == 0)
        Para({tmAviso, "Atenção",
              "Atenção!\rO Frete deste Romaneio está configurado como \"Emitente \"\rNeste caso, "
              "os campos, Motorista, Veículo e Transportadora são Obrigatórios. Verifique!"});
  Faturamento().grava_romaneio = true;
  if (Q_Certificado->Active() && Q_Certificado->Editing()) {
    if (rtl::Trim(TextoDe(Q_Certificado->FieldByName("CERTIFICADO_SANITARIO_NACIONAL"))).empty())
      Q_Certificado->Cancel();
    else
      Q_Certificado->Post();
  }
  TTabSheet* pagina = PageControl1->ActivePage();
  if (pagina == TabPedidoSemLeitor && Q_Item_Pedido->Active() && Q_Item_Pedido->Editing())
    Q_Item_Pedido->Post();
  if (pagina == TabPedidoSemLeitorLurvane && TabPedidoSemLeitorLurvane->TabVisible()) {
    if (Q_ItensSemLeitorLurvane->Editing()) Q_ItensSemLeitorLurvane->Post();
    AtualizaItensSemLeitorLurvane();
  }
  TDetailGridComum::B_GravaClick(Sender);
}

void TF_Faturamento_Detalhe_Romaneio::Grava() {
  ExecutaOnExit();
  data::TDatabase& db = Database1();
  const bool propria = !db.InTransaction();
  if (propria) db.StartTransaction();
  try {
    GravaRomaneioLinha();
    if (OnCommit) OnCommit(false);
    if (propria) db.Commit();
  } catch (...) {
    if (propria && db.InTransaction()) db.Rollback();
    if (!Romaneio().Editing()) Romaneio().Edit();
    throw;
  }
  Romaneio().CommitUpdates();
}

void TF_Faturamento_Detalhe_Romaneio::GravaRomaneioLinha() {
  data::TQuery& r = Romaneio();
  if (r.Editing()) r.Post();
  if (!r.UpdatesPending()) return;
  // The columns the list's update object writes; only those this window changed are written,
  // each on condition that it still holds what the window read.
  static const std::regex coluna(R"((\w+)\s*=\s*:(\w+))");
  const std::string sql = Faturamento().Upd_Romaneio->ModifySQL().Text();
  std::string set, where;
  std::vector<std::pair<std::string, rtl::Variant>> binds;
  for (auto it = std::sregex_iterator(sql.begin(), sql.end(), coluna); it != std::sregex_iterator();
       ++it) {
    const std::string nome = (*it)[1];
    if (nome == "SEQUENCIAL_ROMANEIO") continue;
    data::TField* f = r.FindField(nome);
    if (!f || f->Value() == f->OldValue()) continue;
    const std::string n = std::to_string(binds.size());
    set += (set.empty() ? "" : ", ") + nome + " = :V" + n;
    binds.emplace_back("V" + n, f->Value());
    // The load's freight total is also written by the freight packages the window runs.
    if (nome == "VALOR_FRETE") continue;
    if (f->OldValue().IsNull()) {
      where += " AND " + nome + " IS NULL";
    } else {
      where += " AND " + nome + " = :O" + n;
      binds.emplace_back("O" + n, f->OldValue());
    }
  }
  if (set.empty()) return;
  data::TQuery upd(&Database1());
  upd.SetSQLText("UPDATE ZELTA_VEN.ROMANEIO SET " + set + " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO" +
                 where);
  for (auto& [nome, valor] : binds) upd.ParamByName(nome)->SetValue(valor);
  upd.ParamByName("ROMANEIO")->SetAsInteger(Romaneio_());
  upd.ExecSQL();
  if (upd.RowsAffected() == 0)
    throw rtl::Exception(
        "Atenção! Este romaneio foi alterado por outro usuário enquanto esta janela estava "
        "aberta. Nada foi gravado: feche a janela e abra o romaneio novamente.");
}

// ------------------------------------------------------------------ closing and reopening

void TF_Faturamento_Detalhe_Romaneio::btnEncerrarClick(TObject*) {
  Faturamento().grava_romaneio = true;
  if (btnEncerrar->Caption() == kFechar)
    Encerra();
  else
    Reabre();
  AplicaAparenciaEncerrado();
  AtualizaEdicaoItens();
}

void TF_Faturamento_Detalhe_Romaneio::Encerra() {
  TF_Faturamento& fat = Faturamento();
  if (!Confirma("Deseja fechar o Romaneio? ")) return;
  if (DBEdit6->Focused() && cxDBTimeEdit1->CanFocus()) cxDBTimeEdit1->SetFocus();
  if (rtl::Trim(TextoDe(Campo("NUMERO_LACRE"))).empty())
    Para({tmErro, "", "Atenção! É necessário informar o número do lacre!"});
  ConfereMonitoramento();
  vCodigoModalidadeFrete = static_cast<int>(Numero(Campo("CODIGO_MODALIDADE_FRETE")));
  fat.frete = fat.Q_Parametros->Active() && !fat.Q_Parametros->IsEmpty() &&
              ParametroFaturamento(fat, "FECHAMENTO_FRETE_FATURAMENTO") == "1" &&
              (vCodigoModalidadeFrete == 0 ||
               (vCodigoModalidadeFrete == 3 && fat.cobrarFreteCliente(Romaneio_())));
  HabilitaBotoesFrete();
  if (fat.grava_romaneio && fat.frete && Campo("DATA_FECHAMENTO_FRETE")->IsNull())
    Para({tmAviso, "",
          "Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número do "
          "lacre!"});
  if (Q_Item_Pedido->Editing()) Q_Item_Pedido->Post();

  // Everything of the close in one transaction: a refusal leaves nothing of it behind.
  data::TDatabase& db = Database1();
  const bool propria = !db.InTransaction();
  const rtl::Variant dataAntes = Campo("DATA_LIBERACAO_FATURAMENTO")->Value();
  const rtl::Variant usuarioAntes = Campo("USUARIO_LIBERACAO_FATURAMENTO")->Value();
  const bool consistePeso = ParametroFaturamento(fat, "CONSISTE_EXPED_PESO_LIQUIDO") == "1";
  encerrando_ = true;
  if (propria) db.StartTransaction();
  try {
    data::TQuery& q = *Q_Item_Pedido;
    for (q.First(); !q.Eof(); q.Next()) {
      TItemFechamento item{TextoDe(q.FieldByName("NUMERO_PEDIDO")),
                           TextoDe(q.FieldByName("CODIGO_PRODUTO")),
                           TextoDe(q.FieldByName("DESCRICAO")),
                           Numero(q.FieldByName("QUANTIDADE_PESO")),
                           Numero(q.FieldByName("QUANTIDADE_EXPEDIDO")),
                           Numero(q.FieldByName("PESO_LIQUIDO")),
                           static_cast<int>(Numero(q.FieldByName("CANCELADO")))};
      if (auto recusa = ConfereItemFechamento(item, consistePeso)) Para(*recusa);
      if (item.Cancelado == 1) {
        q.Edit();
        q.FieldByName("ROTULO")->SetAsString("CANCELADO");
        q.FieldByName("EXPEDIDO")->SetAsInteger(1);
        q.FieldByName("QUANTIDADE")->SetAsFloat(0);
        q.Post();
      }
    }
    EditaRomaneio();
    Campo("DATA_LIBERACAO_FATURAMENTO")->SetAsDateTime(DataServidor());
    Campo("USUARIO_LIBERACAO_FATURAMENTO")->SetAsString(UsuarioAtual());
    GravaRomaneioLinha();
    for (q.First(); !q.Eof(); q.Next())
      if (Numero(q.FieldByName("QUANTIDADE_EXPEDIDO")) > 0 &&
          TextoDe(q.FieldByName("MODO_EMBARQUE")) == "B" &&
          Numero(q.FieldByName("CANCELADO")) == 0) {
        q.Edit();
        q.FieldByName("EXPEDIDO")->SetAsInteger(1);
        q.Post();
      }
    if (propria) db.Commit();
  } catch (...) {
    if (propria && db.InTransaction()) db.Rollback();
    encerrando_ = false;
    // The row as the clerk left it: no release for a later save to write.
    EditaRomaneio();
    Campo("DATA_LIBERACAO_FATURAMENTO")->SetValue(dataAntes);
    Campo("USUARIO_LIBERACAO_FATURAMENTO")->SetValue(usuarioAntes);
    if (Q_Item_Pedido->State() != data::dsBrowse) Q_Item_Pedido->Cancel();
    Q_Item_Pedido->CancelUpdates();
    ReabreItens();
    throw;
  }
  encerrando_ = false;
  Romaneio().CommitUpdates();
  EditaRomaneio();
  ReabreItens();
  AtualizaCreditoCliente();
}

void TF_Faturamento_Detalhe_Romaneio::Reabre() {
  if (!Confirma("Deseja reabrir o romaneio? ")) return;
  data::TDatabase& db = Database1();
  const bool propria = !db.InTransaction();
  // Under the load's lock, taken by the billing run too: a load another workstation is billing
  // is reopened only once that run has ended, and then found billed.
  auto faturado = [&] {
    data::TQuery trava(&db);
    trava.SetSQLText(
        "SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R"
        " FOR UPDATE");
    trava.ParamByName("R")->SetAsInteger(Romaneio_());
    trava.Open();
    return !BuscaValor("ZELTA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO", "SEQUENCIAL_ROMANEIO",
                       rtl::Variant(Romaneio_()), "DATA_FATURAMENTO IS NOT NULL")
                .IsNull();
  };
  if (propria) db.StartTransaction();
  try {
    if (faturado()) {
      if (propria) db.Rollback();
      Para({tmErro, "", "Atenção romaneio já faturado! Não é permitido desfazer o encerramento!"});
    }
  } catch (...) {
    if (propria && db.InTransaction()) db.Rollback();
    throw;
  }
  const rtl::Variant antes[] = {Campo("DATA_LIBERACAO_FATURAMENTO")->Value(),
                                Campo("USUARIO_LIBERACAO_FATURAMENTO")->Value(),
                                Campo("NUMERO_LACRE")->Value()};
  const char* campos[] = {"DATA_LIBERACAO_FATURAMENTO", "USUARIO_LIBERACAO_FATURAMENTO",
                          "NUMERO_LACRE"};
  if (Q_Item_Pedido->Editing()) Q_Item_Pedido->Post();
  encerrando_ = true;
  try {
    EditaRomaneio();
    for (const char* c : campos) Campo(c)->Clear();
    data::TQuery& q = *Q_Item_Pedido;
    for (q.First(); !q.Eof(); q.Next()) {
      q.Edit();
      if (Numero(q.FieldByName("CANCELADO")) == 1 &&
          TextoDe(q.FieldByName("MODO_EMBARQUE")) == "B") {
        q.FieldByName("ROTULO")->Clear();
        q.FieldByName("QUANTIDADE")->SetValue(q.FieldByName("QUANTIDADE_ORIGINAL")->Value());
      }
      q.FieldByName("EXPEDIDO")->SetAsInteger(0);
      q.Post();
    }
    GravaRomaneioLinha();
    if (propria) db.Commit();
  } catch (...) {
    if (propria && db.InTransaction()) db.Rollback();
    encerrando_ = false;
    EditaRomaneio();
    for (int i = 0; i < 3; ++i) Campo(campos[i])->SetValue(antes[i]);
    if (Q_Item_Pedido->State() != data::dsBrowse) Q_Item_Pedido->Cancel();
    Q_Item_Pedido->CancelUpdates();
    ReabreItens();
    throw;
  }
  encerrando_ = false;
  Romaneio().CommitUpdates();
  EditaRomaneio();
  ReabreItens();
  AtualizaCreditoCliente();
}

// ------------------------------------------------------------------ freight hooks and pallets

void TF_Faturamento_Detalhe_Romaneio::MontaFrete() {
  data::TDataSource* ds = F_Faturamento->DS_Romaneio;
  auto* esquerda = Cria<TPanel>(this, TBS_frete, "pnlValoresFrete");
  esquerda->SetAlign(alLeft);
  esquerda->SetWidth(356);
  esquerda->SetCaption("");
  gbTabelaFrete = Cria<TGroupBox>(this, esquerda, "gbTabelaFrete");
  gbTabelaFrete->SetCaption("Tabela Frete");
  gbTabelaFrete->SetBounds(8, 8, 340, 150);
  lblTabela = Rotulo(this, gbTabelaFrete, "lblTabela", "", 12, 22, 316);
  lblTipoFrota = Rotulo(this, gbTabelaFrete, "lblTipoFrota", "", 12, 46, 316);
  lblTipoValor = Rotulo(this, gbTabelaFrete, "lblTipoValor", "", 12, 70, 316);
  lblValorTabela = Rotulo(this, gbTabelaFrete, "lblValorTabela", "", 12, 94, 316);
  lblFatorKm = Rotulo(this, gbTabelaFrete, "lblFatorKm", "", 12, 94, 316);
  lblFatorKm->SetWordWrap(true);
  lblFatorKm->SetHeight(38);
  // The tariff band holding the trip's km: "Faixa: 400,00 Km  R$ 4,50 por Km".
  pnlFaixaKm = Cria<TPanel>(this, gbTabelaFrete, "pnlFaixaKm");
  pnlFaixaKm->SetBevelOuter(bvNone);
  pnlFaixaKm->SetCaption("");
  pnlFaixaKm->SetBounds(12, 118, 316, 20);
  Rotulo(this, pnlFaixaKm, "lblFaixa", "Faixa:", 0, 1, 44);
  lblDistanciaFaixa = Rotulo(this, pnlFaixaKm, "lblDistanciaFaixa", "", 44, 1, 76);
  lblDistanciaFaixa->SetAlignment(taRightJustify);
  Rotulo(this, pnlFaixaKm, "lblKm", "Km", 124, 1, 26);
  Rotulo(this, pnlFaixaKm, "lblRS", "R$", 156, 1, 24);
  lblValorKm = Rotulo(this, pnlFaixaKm, "lblValorKm", "", 180, 1, 70);
  lblValorKm->SetAlignment(taRightJustify);
  Rotulo(this, pnlFaixaKm, "lblPorKm", "por Km", 256, 1, 60);
  lblCapacidadeTabela = Rotulo(this, gbTabelaFrete, "lblCapacidadeTabela", "", 12, 142, 316);
  // A closed value with bonus: the value, the bonuses by km and by weight and their total.
  pnlBonus = Cria<TPanel>(this, gbTabelaFrete, "pnlBonus");
  pnlBonus->SetBevelOuter(bvNone);
  pnlBonus->SetCaption("");
  pnlBonus->SetBounds(12, 166, 316, 118);
  auto bonus = [this](const char* nome, const char* rotulo, int y) {
    Rotulo(this, pnlBonus, std::string("Lb") + nome, rotulo, 0, y, 140);
    TLabel* l = Rotulo(this, pnlBonus, nome, "", 150, y, 160);
    l->SetAlignment(taRightJustify);
    return l;
  };
  lblValorFechado = bonus("lblValorFechado", "Valor Fechado", 0);
  lblBonusKm = bonus("lblBonusKm", "Bônus KM", 22);
  lblBonusPeso = bonus("lblBonusPeso", "Bônus Peso", 44);
  lblTotalFreteTabela = bonus("lblTotalFreteTabela", "Total Frete", 66);
  lblPesoAcima = Rotulo(this, pnlBonus, "lblPesoAcima", "", 0, 90, 310);

  auto* valores = Cria<TGroupBox>(this, esquerda, "gbValoresFrete");
  gbValoresFrete = valores;
  valores->SetCaption("Fretes");
  valores->SetBounds(8, 166, 340, 470);
  int y = 24;
  auto texto = [&](const char* nome, const char* rotulo) {
    Rotulo(this, valores, std::string("Lb") + nome, rotulo, 12, y + 4, 150);
    TLabel* l = Rotulo(this, valores, nome, "", 170, y + 4, 150);
    l->SetAlignment(taRightJustify);
    y += 32;
    return l;
  };
  lblDistanciaKm = texto("lblDistanciaKm", "Distância Km");
  lblPesoLiquido = texto("lblPesoLiquido", "Peso Liquido Romaneio");
  lblPesoBruto = texto("lblPesoBruto", "Peso Bruto Romaneio");
  lblPesoBalancao = texto("lblPesoBalancao", "Peso Balanção");
  Rotulo(this, valores, "LbCapacidade", "Capacidade Veículo", 12, y + 4, 150);
  edtCapacidade = Cria<TEdit>(this, valores, "edtCapacidade");
  edtCapacidade->SetBounds(170, y, 150, 24);
  edtCapacidade->SetReadOnly(true);
  edtCapacidade->SetColor(clBtnFace);
  y += 32;
  auto edit = [&](const char* nome, const char* rotulo, const char* campo) {
    TLabel* r = Rotulo(this, valores, std::string("Lb") + (nome + 3), rotulo, 12, y + 4, 150);
    auto* e = CampoDB<TDBEdit>(this, valores, nome, ds, campo, 170, y, 150);
    y += 32;
    return std::make_pair(r, e);
  };
  std::tie(LbValorFrete, edtValorFrete) = edit("edtValorFrete", "Valor Frete", "VALOR_FRETE_TABELA");
  edtValorFrete->OnExit = [this](TObject* s) { edtValorFreteExit(s); };
  cbPagarEntrega = CampoDB<TDBCheckBox>(this, valores, "cbPagarEntrega", ds, "PAGAR_ENTREGA", 12,
                                        y, 200);
  cbPagarEntrega->SetCaption("Pagar Taxa No. Entregas");
  cbPagarEntrega->ValueChecked = "1";
  cbPagarEntrega->ValueUnchecked = "0";
  lblValorEntrega = Rotulo(this, valores, "lblValorEntrega", "", 220, y + 4, 100);
  lblValorEntrega->SetAlignment(taRightJustify);
  y += 32;
  edtValorDescarga = edit("edtValorDescarga", "Valor Descarga", "VALOR_DESCARGA").second;
  edtValorPedagio = edit("edtValorPedagio", "Valor Pedágio", "VALOR_PEDAGIO").second;
  edtValorSeguro = edit("edtValorSeguro", "Valor Seguro", "VALOR_SEGURO").second;
  TDBEdit* despesa =
      edit("edtDespesaAdicional", "Desp. Adicional", "DESPESA_ADICIONAL_FRETE").second;
  despesa->SetReadOnly(true);
  despesa->SetColor(clBtnFace);
  lblTotalFrete = texto("lblTotalFrete", "Total Frete");
  btnAlterarFrete = Cria<TButton>(this, valores, "btnAlterarFrete");
  btnAlterarFrete->SetCaption("&Alterar");
  btnAlterarFrete->SetBounds(170, y + 8, 150, 28);
  btnAlterarFrete->OnClick = [this](TObject* s) { b_AlterarFreteClick(s); };
  MontaFretePedidos();
}

void TF_Faturamento_Detalhe_Romaneio::MontaFretePedidos() {
  pgcFretePedidos = Cria<TPageControl>(this, TBS_frete, "pgcFretePedidos");
  pgcFretePedidos->SetAlign(alClient);
  auto pagina = [this](const char* nome) {
    auto* t = Cria<TTabSheet>(this, pgcFretePedidos, nome);
    t->SetPageControl(pgcFretePedidos);
    t->SetCaption("Fretes por Pedido");
    return t;
  };
  tbsFreteAutomatico = pagina("tbsFreteAutomatico");
  tbsFreteManual = pagina("tbsFreteManual");
  auto grade = [this](TTabSheet* pagina, const char* nome, data::TDataSource* fonte,
                      TcxGridDBTableView*& view) {
    auto* g = Cria<TcxGrid>(this, pagina, nome);
    g->SetAlign(alClient);
    view = new TcxGridDBTableView(this);
    view->SetName(std::string(nome) + "View");
    g->SetActiveView(view);
    view->SetDataSource(fonte);
    return g;
  };
  auto coluna = [](TcxGridDBTableView* v, const std::string& prefixo, const char* campo,
                   const char* titulo, int largura, bool edita = false) {
    TcxGridDBColumn* c = v->CreateColumn();
    c->SetName(prefixo + campo);
    c->FieldName = campo;
    c->Caption = titulo;
    c->Width = largura;
    c->Editing = edita;
    return c;
  };
  grdFretePedidoAutomatico = grade(tbsFreteAutomatico, "grdFretePedidoAutomatico",
                                   DS_FretePedidoAutomatico, grdFretePedidoAutomaticoView);
  TcxGridDBTableView* a = grdFretePedidoAutomaticoView;
  coluna(a, "colAuto", "NUMERO_PEDIDO", "Pedido", 70);
  coluna(a, "colAuto", "NOME_CLIENTE", "Cliente", 220);
  coluna(a, "colAuto", "CIDADE", "Cidade", 120);
  coluna(a, "colAuto", "UF", "UF", 30);
  coluna(a, "colAuto", "PESO_BRUTO", "Peso Bruto", 90)->Alignment = taRightJustify;
  colAutoFreteCliente = coluna(a, "colAuto", "VALOR_FRETE", "Frete à Receber Cliente", 140, true);
  colAutoFretePagar = coluna(a, "colAuto", "VALOR_FRETE_PAGAR", "Frete à Pagar Transp.", 140);
  colAutoRateio = coluna(a, "colAuto", "RATEIO_FRETE", "Rateio Frete", 80, true);
  colAutoRateio->CheckBox = true;
  for (TcxGridDBColumn* c : {colAutoFreteCliente, colAutoFretePagar})
    c->Alignment = taRightJustify;
  a->AddFooterSummary(colAutoFretePagar, skSum, ",0.00");

  grdPedidoFrete = grade(tbsFreteManual, "grdPedidoFrete", DS_PedidoFrete, grdPedidoFreteView);
  TcxGridDBTableView* m = grdPedidoFreteView;
  coluna(m, "col", "NUMERO_PEDIDO", "Pedido", 70);
  coluna(m, "col", "NOME_CLIENTE", "Cliente", 200);
  coluna(m, "col", "UF", "UF", 30);
  coluna(m, "col", "PESO_BRUTO", "Peso Bruto", 90)->Alignment = taRightJustify;
  colFreteCliente = coluna(m, "col", "VALOR_FRETE", "Frete à Receber Cliente", 140, true);
  colFretePagar = coluna(m, "col", "VALOR_FRETE_PAGAR", "Frete à Pagar Transp.", 140);
  colRateio = coluna(m, "col", "RATEIO_FRETE", "Rateio Frete", 80, true);
  colRateio->CheckBox = true;
  coluna(m, "col", "DESPESA_ADICIONAL", "Despesa Adicional", 110, true)->Alignment =
      taRightJustify;
  coluna(m, "col", "FRETE_PEDIDO", "Frete Pedido", 100)->Alignment = taRightJustify;
  colBaseRetencao = coluna(m, "col", "FRETE_BASE_ICMS_RETENCAO", "Base Retenção ICMS", 120, true);
  colAliquotaRetencao =
      coluna(m, "col", "FRETE_ALIQUOTA_ICMS_RETENCAO", "Alíquota Retenção", 110, true);
  colValorRetencao = coluna(m, "col", "FRETE_VALOR_ICMS_RETENCAO", "Valor ICMS Retido", 110);
  colCfopRetencao = coluna(m, "col", "FRETE_CFOP_RETENCAO", "Nat. Operação", 90, true);
  for (TcxGridDBColumn* c :
       {colFreteCliente, colFretePagar, colBaseRetencao, colAliquotaRetencao, colValorRetencao})
    c->Alignment = taRightJustify;
  m->AddFooterSummary(colFretePagar, skSum, "#,###,###,##0.00");
}

bool TF_Faturamento_Detalhe_Romaneio::DireitoFrete() const {
  return Q_Funcionario->Active() && !Q_Funcionario->IsEmpty() &&
         Numero(Q_Funcionario->FieldByName("PERMITE_FECHAMENTO_FRETE_VENDA")) == 1;
}

void TF_Faturamento_Detalhe_Romaneio::HabilitaBotoesFrete() {
  const std::string modo = Parametro("CALCULA_FRETE_AUTOMATICO");
  const int calcula = modo == "1" ? 1 : modo == "0" ? 0 : -1;
  data::TField* modalidade = Campo("CODIGO_MODALIDADE_FRETE");
  const bool modalidadeZero = !modalidade->IsNull() && Numero(modalidade) == 0;
  const bool aberto = FreteAberto();
  const TEstadoFrete e = EstadoBotoesFrete(calcula, modalidadeZero, DireitoFrete(), aberto);
  if (e.Calcular) b_CalcularFrete->SetEnabled(*e.Calcular);
  if (e.Fechar) {
    b_FecharFrete->SetEnabled(*e.Fechar);
    if (*e.Fechar && Parametro("VALIDAR_FRETE_PREV_REALIZADO") == "0")
      b_FecharFrete->SetVisible(true);
  }
  if (e.LegendaFechar) b_FecharFrete->SetCaption(*e.LegendaFechar);
  if (e.Alterar) {
    TBS_frete->SetEnabled(*e.Alterar);
    btnAlterarFrete->SetEnabled(*e.Alterar);
  }
  if (e.PainelTransporte) Panel1->SetEnabled(*e.PainelTransporte);
  if (!Faturamento().frete || calcula != 1) return;
  // Writable clears a lock, editable leaves it: a column locked by a closed freight stays
  // locked after reopening.
  if (e.Celulas == TCelulasFrete::Gravaveis) celulasSomenteLeitura_ = false;
  if (e.Celulas == TCelulasFrete::SomenteLeitura) celulasSomenteLeitura_ = true;
  if (modalidadeZero && DireitoFrete() && aberto) {
    for (data::TQuery* q : {Qr_TipoTabelaFrete, Q_Distancia_km, Q_TabelaPreco}) ReabreFrete(q);
    MostraTabelaPreco();
  }
  const int codigo = static_cast<int>(Numero(modalidade));
  rateioGravavel_ = !modalidade->IsNull() && (codigo == 0 || codigo == 3) &&
                    Q_FretePedidoAutomatico->Active() &&
                    Q_FretePedidoAutomatico->RecordCount() == 1;
  CelulasFreteAutomatico();
}

void TF_Faturamento_Detalhe_Romaneio::CelulasFreteAutomatico() {
  data::TQuery& q = *Q_FretePedidoAutomatico;
  const bool habilita = q.Active() && !q.IsEmpty() &&
                        Numero(q.FieldByName("HABILITA_FRETE_CLIENTE")) != 0;
  colAutoFreteCliente->Editing = habilita && FreteAberto() && !celulasSomenteLeitura_;
  colAutoRateio->Editing = rateioGravavel_ || !celulasSomenteLeitura_;
}

void TF_Faturamento_Detalhe_Romaneio::b_FecharFreteClick(TObject*) {
  if (Numero(Campo("SEQUENCIAL_TRANSPORTADORA")) == 0)
    Para({tmAviso, "", "Atenção! É necessário informar a Transportadora. Por favor verifique."});
  if (Numero(Campo("CODIGO_VEICULO")) == 0)
    Para({tmAviso, "", "Atenção! É necessário informar o Veículo. Por favor verifique."});
  const bool aberto = Campo("DATA_FECHAMENTO_FRETE")->IsNull();
  if (!Confirma(aberto ? "Deseja fechar o cálculo do frete ?"
                       : "Deseja desfazer o fechamento do cálculo do frete ?"))
    return;
  // This window puts the load row in edit on demand, as every other write of it does.
  EditaRomaneio();
  if (aberto) {
    Campo("DATA_FECHAMENTO_FRETE")->SetAsDateTime(DataServidor());
    Campo("USUARIO_FECHAMENTO_FRETE")->SetAsString(UsuarioAtual());
  } else {
    Campo("DATA_FECHAMENTO_FRETE")->Clear();
    Campo("USUARIO_FECHAMENTO_FRETE")->Clear();
  }
  Grava();
  EditaRomaneio();
  HabilitaBotoesFrete();
}

bool TF_Faturamento_Detalhe_Romaneio::FreteAberto() const {
  return Campo("DATA_FECHAMENTO_FRETE")->IsNull();
}

void TF_Faturamento_Detalhe_Romaneio::ReabreFrete(data::TQuery* q) {
  q->Close();
  q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(Romaneio_());
  q->Open();
}

namespace {

std::string TextoExibido(data::TQuery* q, const char* campo) {
  if (!q->Active() || q->IsEmpty()) return "";
  return q->FieldByName(campo)->DisplayText();
}

}  // namespace

void TF_Faturamento_Detalhe_Romaneio::MostraTabelaPreco() {
  data::TQuery* t = Q_TabelaPreco;
  const bool tem = t->Active() && !t->IsEmpty();
  auto texto = [t, tem](const char* campo) {
    return tem ? TextoDe(t->FieldByName(campo)) : std::string();
  };
  const std::string tipo = texto("TIPO_VALOR");
  lblTabela->SetCaption(tem ? texto("TABELA") : "Sem tabela de frete");
  lblTipoFrota->SetCaption(tem ? "Tipo Frota: " + texto("TIPO_FROTA") : "");
  lblTipoValor->SetCaption(tem ? "Tipo: " + texto("DESCRICAO_TIPO_VALOR") : "");
  lblValorTabela->SetCaption(tem ? "Valor: " + TextoExibido(t, "VALOR") : "");
  lblCapacidadeTabela->SetCaption(tem ? "Capacidade: " + TextoExibido(t, "CAPACIDADE") : "");
  // A km-band table has no single value: the band's factor tells how it takes the weight.
  const bool porKm = tem && tipo == "M";
  lblFatorKm->SetCaption(porKm ? RotuloFatorKm(TextoExibido(t, "FATOR"), texto("TIPO")) : "");
  const bool comBonus = tem && tipo == "FB";
  lblFatorKm->SetVisible(porKm);
  lblValorTabela->SetVisible(tem && !porKm && !comBonus);
  lblTipoValor->SetVisible(!comBonus);
  pnlFaixaKm->SetVisible(tem && tipo == "V");
  lblDistanciaFaixa->SetCaption(TextoExibido(t, "DISTANCIA_KM_VIAGEM"));
  lblValorKm->SetCaption(TextoExibido(t, "VALOR_KM"));
  pnlBonus->SetVisible(comBonus);
  lblValorFechado->SetCaption(TextoExibido(t, "VALOR"));
  lblBonusKm->SetCaption(TextoExibido(t, "BONUS_KM"));
  lblBonusPeso->SetCaption(TextoExibido(t, "BONUS_PESO"));
  lblTotalFreteTabela->SetCaption(TextoExibido(t, "VALOR_TOTAL_FRETE"));
  lblPesoAcima->SetCaption(comBonus ? RotuloPesoAcima(Numero(t->FieldByName("PESO_MAXIMO"))) : "");
  // The shown lines one under the other; the values below the table follow its height.
  int y = 22;
  for (TControl* c :
       std::initializer_list<TControl*>{lblTabela, lblTipoFrota, lblTipoValor, lblValorTabela,
                                        lblFatorKm, pnlFaixaKm, lblCapacidadeTabela, pnlBonus}) {
    if (!c->Visible()) continue;
    c->SetTop(y);
    y += c == pnlBonus ? pnlBonus->Height() : c == lblFatorKm ? 40 : 24;
  }
  gbTabelaFrete->SetHeight(y + 6);
  gbValoresFrete->SetTop(gbTabelaFrete->Top() + gbTabelaFrete->Height() + 8);
}

double TF_Faturamento_Detalhe_Romaneio::PesoBrutoRomaneio() const {
  data::TQuery* q = Q_PedidoFrete;
  return q->Active() && !q->IsEmpty() ? Numero(q->FieldByName("PESO_BRUTO_TOTAL")) : 0;
}

void TF_Faturamento_Detalhe_Romaneio::MostraValoresFrete() {
  lblDistanciaKm->SetCaption(TextoExibido(Q_Distancia_km, "DISTANCIA_KM"));
  lblPesoBruto->SetCaption(rtl::FormatFloat(",0.00", PesoBrutoRomaneio()));
  const rtl::Variant liquido = ValorConsulta(
      "SELECT SUM(NVL(I.QUANTIDADE_PESO, 0)) FROM ZELTA_VEN.ITEM_PEDIDO I\n"
      "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO",
      {{"ROMANEIO", rtl::Variant(static_cast<long long>(Romaneio_()))}});
  lblPesoLiquido->SetCaption(rtl::FormatFloat(",0.00", liquido.IsNull() ? 0 : liquido.AsFloat()));
  const rtl::Variant balancao =
      Campo("ID_PESAGEM")->IsNull()
          ? rtl::Variant()
          : ValorConsulta("SELECT PESO_LIQUIDO FROM ZELTA_PEC.PESAGEM WHERE ID_PESAGEM = :P",
                          {{"P", Campo("ID_PESAGEM")->Value()}});
  lblPesoBalancao->SetCaption(
      rtl::FormatFloat(",0.00", balancao.IsNull() ? 0 : balancao.AsFloat()));
  edtCapacidade->SetText(rtl::FormatFloat(",0.000", Numero(Campo("CAPACIDADE_CARGA"))));
  lblTotalFrete->SetCaption(TextoExibido(Q_ValorFrete, "VALOR_FRETE"));
  data::TQuery* v = Q_ValoresTelaAutomatico;
  lblValorEntrega->SetCaption(v->Active() && !v->IsEmpty()
                                  ? rtl::FormatFloat(",0.00", Numero(v->FieldByName("VALOR_ENTREGA")))
                                  : "");
}

void TF_Faturamento_Detalhe_Romaneio::AtribuiRomaneio(const char* campo, const rtl::Variant& v) {
  data::TField* f = Campo(campo);
  if (f->Value() == v) return;
  // An empty amount and zero mean the same: a load only looked at is left unchanged.
  if ((f->IsNull() || f->AsFloat() == 0) && (v.IsNull() || v.AsFloat() == 0)) return;
  EditaRomaneio();
  f->SetValue(v);
}

void TF_Faturamento_Detalhe_Romaneio::TotalFreteDosPedidos(data::TDataSet& ds, const char* total) {
  FormataFretePedidos(ds);
  if (!MainTable || !FreteAberto() || ds.IsEmpty()) return;
  AtribuiRomaneio("VALOR_FRETE", rtl::Variant(Numero(ds.FieldByName(total))));
}

void TF_Faturamento_Detalhe_Romaneio::AbreModoFrete() {
  ReabreFrete(Q_PedidoFrete);
  TBS_frete->SetTabVisible(true);
  for (data::TQuery* q : {Qr_TipoTabelaFrete, Q_Distancia_km, Q_TabelaPreco, Q_ValorFrete})
    ReabreFrete(q);
  const bool automatico = AutomaticoFrete();
  for (TDBEdit* e : {edtValorFrete, edtValorDescarga, edtValorPedagio, edtValorSeguro}) {
    e->SetReadOnly(automatico);
    e->SetColor(automatico ? clBtnFace : clWindow);
  }
  btnAlterarFrete->SetVisible(automatico);
  tbsFreteAutomatico->SetTabVisible(automatico);
  tbsFreteManual->SetTabVisible(!automatico);
  b_CalcularFrete->SetVisible(automatico);
  b_FecharFrete->SetVisible(Parametro("VALIDAR_FRETE_PREV_REALIZADO") != "1");
  pgcFretePedidos->SetActivePage(automatico ? tbsFreteAutomatico : tbsFreteManual);
  ExibeSetorEntrega(automatico);
  vReterICMSFrete = false;
  if (automatico) {
    ReabreFrete(Q_FretePedidoAutomatico);
    AtualizaValoresTela();
    HabilitaBotoesFrete();
    AtualizaFretePedidos();
  } else {
    if (Parametro("CALCULA_FRETE_AUTOMATICO") == "0" && !Q_PedidoFrete->IsEmpty())
      vReterICMSFrete = Numero(Q_PedidoFrete->FieldByName("POSSUI_PEDIDO_INTERESTADUAL")) >= 1 &&
                        Parametro("RETENCAO_ICMS_FRETE") == "1" &&
                        TextoDe(Q_PedidoFrete->FieldByName("FRETE")) == "E";
    for (TcxGridDBColumn* c :
         {colBaseRetencao, colAliquotaRetencao, colValorRetencao, colCfopRetencao})
      c->SetVisible(vReterICMSFrete);
    AtualizaFretePedidos();
    HabilitaBotoesFrete();
    // Only modalities 0 and 3 let the clerk type the freight value.
    const std::string modalidade = TextoDe(Campo("CODIGO_MODALIDADE_FRETE"));
    const char primeiro = modalidade.empty() ? ' ' : modalidade[0];
    if (std::string("1249").find(primeiro) != std::string::npos) {
      edtValorFrete->SetEnabled(false);
      edtValorFrete->SetColor(clMenu);
    } else if (primeiro == '0' || primeiro == '3') {
      edtValorFrete->SetEnabled(true);
      edtValorFrete->SetColor(clWindow);
    }
  }
  MostraTabelaPreco();
  MostraValoresFrete();
}

void TF_Faturamento_Detalhe_Romaneio::AtualizaValoresTela() {
  vPermiteAlterarPedagio = vPermiteAlterarSeguro = false;
  vPermiteAlterarDescarga = vPermiteAlterarDespAdic = false;
  // This window puts the load row in edit when it writes, so the proposal runs whenever the
  // automatic grid is open.
  if (!Q_Parametros->Active() || !MainTable || !Q_FretePedidoAutomatico->Active() ||
      Parametro("CALCULA_FRETE_AUTOMATICO") != "1")
    return;
  data::TQuery& v = *Q_ValoresTelaAutomatico;
  auto chave = [this](const char* campo) {
    return Campo(campo)->IsNull() ? -1.0 : Numero(Campo(campo));
  };
  v.Close();
  v.ParamByName("CODIGO_EMPRESA")->SetAsFloat(chave("CODIGO_EMPRESA"));
  v.ParamByName("SEQUENCIAL_TRANSPORTADORA")->SetAsFloat(chave("SEQUENCIAL_TRANSPORTADORA"));
  v.ParamByName("ID_SETOR_ENTREGA")->SetAsFloat(chave("ID_SETOR_ENTREGA"));
  v.ParamByName("CODIGO_VEICULO")->SetAsFloat(chave("CODIGO_VEICULO"));
  v.ParamByName("PAGAR_ENTREGA")->SetAsInteger(TextoDe(Campo("PAGAR_ENTREGA")) == "1" ? 1 : 0);
  data::TQuery& a = *Q_FretePedidoAutomatico;
  v.ParamByName("QUANTIDADE_PEDIDO")
      ->SetAsInteger(a.IsEmpty() ? 0 : static_cast<int>(Numero(a.FieldByName("QUANTIDADE_PEDIDO"))));
  v.Open();
  ReabreFrete(Qr_TipoTabelaFrete);
  MostraValoresFrete();
  if (v.IsEmpty()) return;
  auto um = [&v](const char* campo) { return Numero(v.FieldByName(campo)) == 1; };
  vPermiteAlterarPedagio = um("UTILIZA_DESPESAS_PEDAGIO") && um("PERMITE_ALTERAR_PEDAGIO");
  vPermiteAlterarSeguro = um("UTILIZA_DESPESAS_SEGURO") && um("PERMITE_ALTERAR_SEGURO");
  vPermiteAlterarDescarga = um("UTILIZA_DESPESAS_DESCARGA") && um("PERMITE_ALTERAR_DESCARGA");
  vPermiteAlterarDespAdic =
      um("UTILIZA_DESPESAS_ADICIONAIS") && um("PERMITE_ALTERAR_DESP_ADICIO");
  LbValorFrete->SetCaption(TextoDe(v.FieldByName("LABEL_FRETE")));
  // A closed freight or values set by hand under a justification are not proposed again.
  if (!FreteAberto() || !TextoDe(Campo("JUSTIFICATIVA_ALTERACAO_FRETE")).empty()) return;
  const bool porKm = Qr_TipoTabelaFrete->Active() && !Qr_TipoTabelaFrete->IsEmpty() &&
                     Numero(Qr_TipoTabelaFrete->FieldByName("TIPO_CALCULO_TABELA_FRETE")) == 1;
  AtribuiRomaneio("VALOR_FRETE_TABELA",
                  porKm ? Qr_TipoTabelaFrete->FieldByName("VALOR_FRETE_ROMANEIO_FAIXA_KM")->Value()
                        : v.FieldByName("VALOR_FRETE")->Value());
  AtribuiRomaneio("VALOR_PEDAGIO", v.FieldByName("VALOR_PEDAGIO")->Value());
  AtribuiRomaneio("VALOR_SEGURO", v.FieldByName("VALOR_SEGURO")->Value());
  AtribuiRomaneio("DESPESA_ADICIONAL_FRETE", v.FieldByName("VALOR_DESPESAS_ADICIONAIS")->Value());
  AtribuiRomaneio("VALOR_DESCARGA",
                  rtl::Variant(ValorDescargaFrete(Numero(v.FieldByName("VALOR_DESCARGA_TONELADA")),
                                                  Numero(Campo("CAPACIDADE_CARGA")),
                                                  PesoBrutoRomaneio(),
                                                  um("DESCONSIDERAR_CAPACIDADE"))));
}

void TF_Faturamento_Detalhe_Romaneio::AtualizaFretePedidos() {
  if (!Q_Parametros->Active()) return;
  data::TField* modalidade = Campo("CODIGO_MODALIDADE_FRETE");
  const bool modalidadeZero = !modalidade->IsNull() && Numero(modalidade) == 0;
  if (Parametro("CALCULA_FRETE_AUTOMATICO") != "0") {
    ReabreFrete(Q_FretePedidoAutomatico);
    data::TQuery& a = *Q_FretePedidoAutomatico;
    colAutoFretePagar->SetVisible(modalidadeZero);
    colAutoRateio->SetVisible(modalidadeZero);
    colAutoFreteCliente->SetVisible(!a.IsEmpty() && Numero(a.FieldByName("COBRAR_FRETE_VENDA")) > 0);
    CelulasFreteAutomatico();
    return;
  }
  ReabreFrete(Qr_TipoTabelaFrete);
  data::TField* tabela = Campo("VALOR_FRETE_TABELA");
  const bool porKm = !Qr_TipoTabelaFrete->IsEmpty() &&
                     Numero(Qr_TipoTabelaFrete->FieldByName("TIPO_CALCULO_TABELA_FRETE")) == 1;
  if (tabela->IsNull()) {
    if (!porKm) {
      AtribuiRomaneio("VALOR_FRETE", rtl::Variant(0.0));
    } else if (Romaneio().Editing()) {
      tabela->SetValue(Qr_TipoTabelaFrete->FieldByName("VALOR_FRETE_ROMANEIO_FAIXA_KM")->Value());
      Grava();
      EditaRomaneio();
    }
  } else if (Numero(tabela) <= 0 || Numero(Campo("CODIGO_VEICULO")) == 0) {
    AtribuiRomaneio("VALOR_FRETE", rtl::Variant(0.0));
    ReabreFrete(Q_PedidoFrete);
  } else {
    if (Romaneio().Editing()) {
      Grava();
      EditaRomaneio();
    }
    if (Q_PedidoFrete->Editing()) Q_PedidoFrete->Post();
    try {
      ExecutaComando("BEGIN ZELTA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_MANUAL(:SEQUENCIAL_ROMANEIO); END;",
                     {{"SEQUENCIAL_ROMANEIO", rtl::Variant(static_cast<long long>(Romaneio_()))}});
    } catch (...) {
      ReabreFrete(Q_PedidoFrete);
      throw;
    }
    ReabreFrete(Q_PedidoFrete);
  }
  data::TQuery& m = *Q_PedidoFrete;
  colFretePagar->SetVisible(modalidadeZero);
  colRateio->SetVisible(modalidadeZero);
  colFreteCliente->SetVisible(m.Active() && !m.IsEmpty() &&
                              Numero(m.FieldByName("COBRAR_FRETE_VENDA")) > 0);
  ReabreFrete(Q_ValorFrete);
  MostraValoresFrete();
}

void TF_Faturamento_Detalhe_Romaneio::validarFreteContainer(bool recalcularTotal) {
  data::TQuery q(&Database1());
  PreparaFreteContainer(q);
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(Romaneio_());
  q.Open();
  if (Numero(q.FieldByName("QUANTIDADE")) == 0) return;
  const double container = Numero(q.FieldByName("VALOR_FRETE"));
  data::TField* frete = Campo("VALOR_FRETE");
  const double carga = Numero(frete);
  if (carga == container) return;
  const std::string formato =
      frete->DisplayFormat().empty() ? "##,##0.0000" : frete->DisplayFormat();
  const std::string pergunta =
      "O Valor do Frete informado no Container(" + rtl::FormatFloat(formato, container) +
      ") está diferente do valor informado no Fechamento dessa tela(" +
      rtl::FormatFloat(formato, carga) + ").\rDeseja usar o valor informado no Container?";
  if (Application->MessageBox(pergunta, ".:: Atenção ::.", MB_YESNO | MB_ICONWARNING) != IDYES)
    return;
  EditaRomaneio();
  frete->SetAsFloat(container);
  if (recalcularTotal) AtualizaFretePedidos();
}

void TF_Faturamento_Detalhe_Romaneio::b_CalcularFreteClick(TObject*) {
  if (!Confirma("Deseja calcular o frete ?")) return;
  if (Romaneio().Editing()) {
    Grava();
    EditaRomaneio();
  }
  ReabreFrete(Q_VerificaTipoTabelaFrete);
  if (!Q_VerificaTipoTabelaFrete->IsEmpty() &&
      TextoDe(Q_VerificaTipoTabelaFrete->FieldByName("TIPO_VALOR")) == "K")
    Para({tmErro, "",
          "ATENÇÃO: Tabela Preço Frete configurada como \"Faixa Kg\". O Frete poderá ser "
          "calculado somente no programa de Fechamento Frete Venda."});
  if (!FreteAberto())
    Para({tmErro, "",
          "ATENÇÃO: Este romaneio já foi fechado e não poderá ser recalculado. Para realizar "
          "esta operação deverá ser desfeito o fechamento do mesmo !"});
  if (Numero(Campo("VALOR_FRETE_TABELA")) == 0)
    Para({tmErro, "",
          "ATENÇÃO: Para calcular o frete é necessário informar o " + LbValorFrete->Caption() +
              ", existente no quadro \"Fretes\" !"});
  validarFreteContainer(false);
  if (Q_FretePedidoAutomatico->Editing()) Q_FretePedidoAutomatico->Post();
  ExecutaComando("BEGIN ZELTA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_AUTOMATICO(:SEQUENCIAL_ROMANEIO); END;",
                 {{"SEQUENCIAL_ROMANEIO", rtl::Variant(static_cast<long long>(Romaneio_()))}});
  for (data::TQuery* q : {Q_FretePedidoAutomatico, Qr_TipoTabelaFrete, Q_Distancia_km, Q_ValorFrete})
    ReabreFrete(q);
  MostraValoresFrete();
  MostraMensagemEmDialogo({tmInformacao, "", "Frete Calculado !"});
  ReabreFrete(Q_TabelaPreco);
  MostraTabelaPreco();
}

void TF_Faturamento_Detalhe_Romaneio::b_AlterarFreteClick(TObject*) {
  TF_Faturamento& fat = Faturamento();
  if (Romaneio().Editing()) {
    Grava();
    EditaRomaneio();
  }
  Application->CreateForm(F_Login_Confirmacao);
  TF_Login_Confirmacao* login = F_Login_Confirmacao;
  AoSair libera{[login] {
    if (F_Login_Confirmacao == login) F_Login_Confirmacao = nullptr;
    login->Free();
  }};
  login->ShowModal();
  if (!login->conectou) return;
  const rtl::Variant permite = ValorConsulta(
      "SELECT PERMITE_FECHAMENTO_FRETE_VENDA FROM ZELTA_RH.FUNCIONARIO WHERE USERNAME = :USUARIO",
      {{"USUARIO", rtl::Variant(login->current_user)}});
  if (permite.IsNull() || permite.AsFloat() == 0)
    Para({tmErro, "", "Usuário sem permissão para alterar o frete !"});
  fat.GravandoFreteRomaneio = true;
  auto* dialogo =
      Create<TF_Faturamento_Detalhe_Romaneio_Frete>(this, F_Faturamento->DS_Romaneio);
  AoSair fim{[&] {
    fat.GravandoFreteRomaneio = false;
    dialogo->Free();
    EditaRomaneio();
  }};
  data::TQuery* v = Q_ValoresTelaAutomatico;
  if (v->Active() && !v->IsEmpty())
    dialogo->LbValorFrete->SetCaption(TextoDe(v->FieldByName("LABEL_FRETE")));
  dialogo->Permite(vPermiteAlterarDescarga, vPermiteAlterarPedagio, vPermiteAlterarSeguro,
                   vPermiteAlterarDespAdic);
  dialogo->GravaRomaneio = [this] { Grava(); };
  dialogo->SaidaValorFrete = [this] { validarFreteContainer(false); };
  dialogo->AlteraRegistro(Romaneio());
}

void TF_Faturamento_Detalhe_Romaneio::edtValorFreteExit(TObject*) {
  TF_Faturamento& fat = Faturamento();
  fat.grava_romaneio = false;
  if (!fat.frete) return;
  if (Parametro("CALCULA_FRETE_AUTOMATICO") == "0") {
    if (Numero(Campo("CODIGO_VEICULO")) == 0)
      Para({tmAviso, "", "ATENÇÃO! É necessário informar o veículo."});
    validarFreteContainer(false);
    AtualizaFretePedidos();
    if (vReterICMSFrete) RecalculaRetencaoICMSFrete();
  }
  ReabreFrete(Q_ValorFrete);
  MostraValoresFrete();
}

void TF_Faturamento_Detalhe_Romaneio::RecalculaRetencaoICMSFrete() {
  data::TQuery& q = *Q_PedidoFrete;
  const double aliquotaPadrao = rtl::StrToFloatDef(Parametro("RETENCAO_ICMS_FRETE_ALIQUOTA"), 0);
  const double cfopPadrao = rtl::StrToFloatDef(Parametro("RETENCAO_ICMS_FRETE_CFOP"), 0);
  for (q.First(); !q.Eof(); q.Next()) {
    if (Numero(q.FieldByName("PEDIDO_INTERESTADUAL")) != 1) continue;
    cPedidoFrete.FSeqPedido = Numero(q.FieldByName("SEQUENCIAL_PEDIDO"));
    cPedidoFrete.FBase = Numero(q.FieldByName("FRETE_PEDIDO"));
    const double aliquota = Numero(q.FieldByName("FRETE_ALIQUOTA_ICMS_RETENCAO"));
    cPedidoFrete.FAliquota = aliquota > 0 ? aliquota : aliquotaPadrao;
    const double cfop = Numero(q.FieldByName("FRETE_CFOP_RETENCAO"));
    cPedidoFrete.FCFOP = cfop > 0 ? cfop : cfopPadrao;
    cPedidoFrete.CalcularManualRetencaoICMSFrete(true, &Database1());
  }
  ReabreFrete(Q_PedidoFrete);
}

void TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteAfterPost(data::TDataSet& ds) {
  Q_PedidoFrete->ApplyUpdates();
  Q_PedidoFrete->CommitUpdates();
  const rtl::Variant rateio = ds.FieldByName("RATEIO_FRETE")->Value();
  const double despesaTotal = Numero(ds.FieldByName("DESPESA_ADICIONAL_TOTAL"));
  ReabreFrete(Q_PedidoFrete);
  // This window edits the load row on demand: the totals follow whatever its state.
  if (Romaneio().Editing()) {
    Grava();
    EditaRomaneio();
  }
  const double novoTotal = Q_PedidoFrete->IsEmpty()
                               ? despesaTotal
                               : Numero(Q_PedidoFrete->FieldByName("DESPESA_ADICIONAL_TOTAL"));
  if (novoTotal != Numero(Campo("DESPESA_ADICIONAL_PEDIDO"))) {
    AtribuiRomaneio("DESPESA_ADICIONAL_PEDIDO", rtl::Variant(novoTotal));
    AtribuiRomaneio("DESPESA_ADICIONAL_FRETE", rtl::Variant(novoTotal));
    AtualizaFretePedidos();
  } else if (rateio != oldRateioFreteManual) {
    AtualizaFretePedidos();
  }
  ReabreFrete(Q_PedidoFrete);
}

void TF_Faturamento_Detalhe_Romaneio::pgc_dados_geraisChange(TObject*) {
  if (!TBS_frete->TabVisible() || !Faturamento().frete) return;
  // Written through the window's save, so that the row's values read back are the stored ones.
  if (Romaneio().Editing()) {
    Grava();
    EditaRomaneio();
  }
  AtualizaValoresTela();
  HabilitaBotoesFrete();
  for (data::TQuery* q : {Qr_TipoTabelaFrete, Q_Distancia_km, Q_TabelaPreco}) ReabreFrete(q);
  MostraTabelaPreco();
  MostraValoresFrete();
}

// ------------------------------------------------------------------ freight payment

void TF_Faturamento_Detalhe_Romaneio::MontaPagamentoFrete() {
  auto* botoes = Cria<TPanel>(this, tbsPagamentoFrete, "pnlPagamentoFrete");
  botoes->SetBevelOuter(bvNone);
  botoes->SetAlign(alRight);
  botoes->SetWidth(104);
  auto botao = [&](const char* nome, const char* texto, int y) {
    auto* b = Cria<TButton>(this, botoes, nome);
    b->SetCaption(texto);
    b->SetBounds(6, y, 92, 28);
    return b;
  };
  B_AddPagFrete = botao("B_AddPagFrete", "Incluir", 8);
  B_ModPagFrete = botao("B_ModPagFrete", "Alterar", 42);
  B_ExcluiPagFrete = botao("B_ExcluiPagFrete", "Excluir", 76);
  B_AddPagFrete->OnClick = [this](TObject* s) { B_AddPagFreteClick(s); };
  B_ModPagFrete->OnClick = [this](TObject* s) { B_ModPagFreteClick(s); };
  B_ExcluiPagFrete->OnClick = [this](TObject* s) { B_ExcluiPagFreteClick(s); };
  grdPagamentoFrete = Cria<TcxGrid>(this, tbsPagamentoFrete, "grdPagamentoFrete");
  grdPagamentoFrete->SetAlign(alClient);
  grdPagamentoFreteView = new TcxGridDBTableView(this);
  grdPagamentoFreteView->SetName("grdPagamentoFreteView");
  grdPagamentoFrete->SetActiveView(grdPagamentoFreteView);
  TcxGridDBTableView* v = grdPagamentoFreteView;
  v->SetDataSource(DS_PagamentoFrete);
  v->Editing = false;
  auto coluna = [v](const char* campo, const char* titulo, int largura) {
    TcxGridDBColumn* c = v->CreateColumn();
    c->SetName(std::string("colPagamento") + campo);
    c->FieldName = campo;
    c->Caption = titulo;
    c->Width = largura;
    c->Editing = false;
    return c;
  };
  coluna("FANTASIA", "Responsável Pagamento", 260);
  coluna("DESC_PAGAMENTO", "Tipo Pagamento", 180);
  coluna("VALOR_TOTAL_FRETE", "Valor Frete", 130)->Alignment = taRightJustify;
  v->OnCellDblClick = [this](TcxGridDBTableView*, TcxGridDBColumn*) { B_ModPagFreteClick(nullptr); };
}

void TF_Faturamento_Detalhe_Romaneio::ReabrePagamentoFrete() {
  ReabreFrete(Q_PagamentoFrete);
  const bool tem = !Q_PagamentoFrete->IsEmpty();
  B_ModPagFrete->SetEnabled(tem);
  B_ExcluiPagFrete->SetEnabled(tem);
}

void TF_Faturamento_Detalhe_Romaneio::EditaPagamentoFrete(int acao) {
  auto* dialogo =
      Create<TF_Faturamento_Detalhe_RomaneioPagamentoFrete>(this, DS_PagamentoFrete);
  AoSair fim{[this, dialogo] {
    dialogo->Free();
    ReabrePagamentoFrete();
  }};
  if (acao == 0) {
    dialogo->NovoRegistro(*Q_PagamentoFrete);
  } else if (acao == 1) {
    dialogo->AlteraRegistro(*Q_PagamentoFrete);
  } else {
    // The payment's components and instalments go in the same transaction as the payment.
    const rtl::Variant id = Q_PagamentoFrete->FieldByName("ID_ROMANEIO_PAGAMENTO_FRETE")->Value();
    dialogo->OnCommit = [id](bool excluindo) {
      if (!excluindo) return;
      for (const char* tabela :
           {"ZELTA_FIS.ROM_COMPONENTES_PAG_FRETE", "ZELTA_FIS.ROMANEIO_PAGAMENTO_PRAZO"})
        ExecutaComando(std::string("DELETE FROM ") + tabela +
                           " WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :P",
                       {{"P", id}});
    };
    dialogo->ExcluiRegistro(*Q_PagamentoFrete);
  }
}

void TF_Faturamento_Detalhe_Romaneio::B_AddPagFreteClick(TObject*) {
  if (!B_AddPagFrete->Enabled()) return;
  if (Romaneio().Editing()) {
    Grava();
    EditaRomaneio();
  }
  EditaPagamentoFrete(0);
}

void TF_Faturamento_Detalhe_Romaneio::B_ModPagFreteClick(TObject*) {
  if (!B_ModPagFrete->Enabled() || Q_PagamentoFrete->IsEmpty()) return;
  EditaPagamentoFrete(1);
}

void TF_Faturamento_Detalhe_Romaneio::B_ExcluiPagFreteClick(TObject*) {
  if (!B_ExcluiPagFrete->Enabled() || Q_PagamentoFrete->IsEmpty()) return;
  EditaPagamentoFrete(2);
}

// ------------------------------------------------------------------ batch-formation remittance

void TF_Faturamento_Detalhe_Romaneio::MontaRemessaFormacaoLote() {
  auto* botoes = Cria<TPanel>(this, tbsRemessaFormacaoLote, "pnlRemessaFormacaoLote");
  botoes->SetAlign(alTop);
  botoes->SetHeight(40);
  botoes->SetCaption("");
  btnInserirRemessaFormacaoLote = Cria<TButton>(this, botoes, "btnInserirRemessaFormacaoLote");
  btnInserirRemessaFormacaoLote->SetCaption("Incluir");
  btnInserirRemessaFormacaoLote->SetHint("Inclui Remessa Formação Lote");
  btnInserirRemessaFormacaoLote->SetBounds(8, 6, 100, 28);
  btnInserirRemessaFormacaoLote->OnClick = [this](TObject* s) {
    btnInserirRemessaFormacaoLoteClick(s);
  };
  btnExcluirRemessaFormacaoLote = Cria<TButton>(this, botoes, "btnExcluirRemessaFormacaoLote");
  btnExcluirRemessaFormacaoLote->SetCaption("Excluir");
  btnExcluirRemessaFormacaoLote->SetHint("Exclui Remessa Formação Lote");
  btnExcluirRemessaFormacaoLote->SetBounds(116, 6, 100, 28);
  btnExcluirRemessaFormacaoLote->OnClick = [this](TObject* s) {
    btnExcluirRemessaFormacaoLoteClick(s);
  };
  for (TButton* b : {btnInserirRemessaFormacaoLote, btnExcluirRemessaFormacaoLote})
    b->SetShowHint(true);
  grdRemessaFormacaoLote = Cria<TcxGrid>(this, tbsRemessaFormacaoLote, "grdRemessaFormacaoLote");
  grdRemessaFormacaoLote->SetAlign(alClient);
  grdRemessaFormacaoLoteView = new TcxGridDBTableView(this);
  grdRemessaFormacaoLoteView->SetName("grdRemessaFormacaoLoteView");
  grdRemessaFormacaoLote->SetActiveView(grdRemessaFormacaoLoteView);
  TcxGridDBTableView* v = grdRemessaFormacaoLoteView;
  v->SetDataSource(DS_ItemPedidoExportacao);
  v->Editing = false;
  auto coluna = [v](const char* campo, const char* titulo, int largura) {
    TcxGridDBColumn* c = v->CreateColumn();
    c->SetName(std::string("colRemessa") + campo);
    c->FieldName = campo;
    c->Caption = titulo;
    c->Width = largura;
    c->Editing = false;
    return c;
  };
  TcxGridDBColumn* pedido = coluna("QUEBRA_1_PEDIDO", "Pedido", 200);
  TcxGridDBColumn* nota = coluna("GRUPO_2_NOTA", "NFe", 300);
  coluna("CODIGO_PRODUTO", "Produto", 80);
  coluna("DESCRICAO", "Descrição", 280);
  coluna("QUANTIDADE_ENVIADA", "Qtde Lote", 110)->Alignment = taRightJustify;
  coluna("QUANTIDADE_EXPORTADA", "Quantidade Exportado", 150)->Alignment = taRightJustify;
  coluna("NUMERO_RE", "Número RE", 160);
  pedido->SetGroupIndex(0);
  nota->SetGroupIndex(1);
  pedido->SetVisible(false);
  nota->SetVisible(false);
}

void TF_Faturamento_Detalhe_Romaneio::ReabreRemessaFormacaoLote() {
  ReabreFrete(Q_ItemPedidoExportacao);
  grdRemessaFormacaoLoteView->FullExpand();
}

void TF_Faturamento_Detalhe_Romaneio::ExibeRemessaFormacaoLote() {
  const rtl::Variant lote = ValorConsulta(
      "SELECT MAX(NVL(CP.VENDA_EXPORTACAO_LOTE, 0)) FROM ZELTA_VEN.PEDIDO P\n"
      "  JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
      "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO",
      {{"ROMANEIO", rtl::Variant(static_cast<long long>(Romaneio_()))}});
  const bool exibe = !lote.IsNull() && lote.AsFloat() == 1;
  tbsRemessaFormacaoLote->SetTabVisible(exibe);
  if (!exibe) return;
  ReabreRemessaFormacaoLote();
}

void TF_Faturamento_Detalhe_Romaneio::btnInserirRemessaFormacaoLoteClick(TObject*) {
  auto* dialogo = Create<TF_FaturamentoRemessaFormacaoLote>(this);
  AoSair fim{[this, dialogo] {
    dialogo->Free();
    ReabreRemessaFormacaoLote();
  }};
  dialogo->FSequencialRomaneio = static_cast<double>(Romaneio_());
  dialogo->ShowModal();
}

void TF_Faturamento_Detalhe_Romaneio::btnExcluirRemessaFormacaoLoteClick(TObject*) {
  data::TQuery& q = *Q_ItemPedidoExportacao;
  if (!q.Active() || q.IsEmpty()) return;
  if (!Confirma("Deseja excluir o registro?")) return;
  q.Delete();
  q.ApplyUpdates();
  q.CommitUpdates();
  ReabreRemessaFormacaoLote();
}

// ------------------------------------------------------------------ warehouse return file

void TF_Faturamento_Detalhe_Romaneio::MontaExpedicaoArmazem() {
  data::TDataSource* ds = F_Faturamento->DS_Romaneio;
  auto* topo = Cria<TPanel>(this, TabExpedicaoArmazem, "pnlArmazem");
  topo->SetAlign(alTop);
  topo->SetHeight(72);
  topo->SetCaption("");
  Rotulo(this, topo, "lblArmazem", "Armazém", 8, 10, 100);
  DBTLocalExpedicao =
      CampoDB<TDBText>(this, topo, "DBTLocalExpedicao", ds, "ARMAZEM_EXPORTACAO", 110, 10, 300);
  Rotulo(this, topo, "lblNotaRetorno", "Nota Retorno", 8, 42, 100);
  edtNotaRetorno =
      CampoDB<TDBEdit>(this, topo, "edtNotaRetorno", ds, "SEQUENCIAL_NOTA_ENTRADA", 110, 38, 110);
  SpeedButton1 = BotaoBusca(this, topo, "SpeedButton1", 222, 38);
  Rotulo(this, topo, "lblNumeroNota", "Número", 260, 42, 60);
  DBTNumeroNota = CampoDB<TDBText>(this, topo, "DBTNumeroNota", ds, "NOTA_ENTRADA", 322, 42, 90);
  Rotulo(this, topo, "lblDataEmissao", "Data Emissão", 420, 42, 100);
  DBTDataEmissao = CampoDB<TDBText>(this, topo, "DBTDataEmissao", ds, "DATA_EMISSAO", 522, 42, 90);
  edtNotaRetorno->OnExit = [this](TObject* s) { edtNotaRetornoExit(s); };
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  btnImportar = Cria<TButton>(this, topo, "btnImportar");
  btnImportar->SetCaption("&Importar");
  btnImportar->SetBounds(430, 4, 150, 28);
  btnImportar->OnClick = [this](TObject* s) { btnImportarClick(s); };
  B_Detalhes = Cria<TButton>(this, topo, "B_Detalhes");
  B_Detalhes->SetCaption("&Detalhes");
  B_Detalhes->SetBounds(590, 4, 110, 28);
  B_Detalhes->SetEnabled(false);
  B_Detalhes->OnClick = [this](TObject* s) { B_DetalhesClick(s); };
  pgcArmazem = Cria<TPageControl>(this, TabExpedicaoArmazem, "pgcArmazem");
  pgcArmazem->SetAlign(alClient);
  auto pagina = [this](const char* nome, const char* texto) {
    auto* t = Cria<TTabSheet>(this, pgcArmazem, nome);
    t->SetPageControl(pgcArmazem);
    t->SetCaption(texto);
    return t;
  };
  tbsPedidosArmazem = pagina("tbsPedidosArmazem", "Pedidos");
  tbsInconsistencias = pagina("tbsInconsistencias", "Inconsistências");
  tbsInconsistencias->SetTabVisible(false);
  auto grade = [this](TTabSheet* t, const char* nome, data::TDataSource* fonte) {
    auto* g = Cria<TcxGrid>(this, t, nome);
    g->SetAlign(alClient);
    auto* v = new TcxGridDBTableView(this);
    v->SetName(std::string(nome) + "View");
    g->SetActiveView(v);
    v->SetDataSource(fonte);
    v->Editing = false;
    return std::make_pair(g, v);
  };
  auto coluna = [](TcxGridDBTableView* v, const char* campo, const char* titulo, int largura) {
    TcxGridDBColumn* c = v->CreateColumn();
    c->SetName(std::string("colArmazem") + campo);
    c->FieldName = campo;
    c->Caption = titulo;
    c->Width = largura;
    c->Editing = false;
    return c;
  };
  TcxGridDBTableView* itens = grade(tbsPedidosArmazem, "grdItensArmazem", DS_Item_Pedido).second;
  coluna(itens, "NUMERO_PEDIDO", "Pedido", 80);
  coluna(itens, "CODIGO_PRODUTO", "Produto", 80);
  coluna(itens, "DESCRICAO", "Descrição", 280);
  coluna(itens, "QUANTIDADE_EXPEDIDO", "Qtde Expedida", 110)->Alignment = taRightJustify;
  coluna(itens, "QUANTIDADE_PESO", "Peso", 110)->Alignment = taRightJustify;
  auto [g, inconsistencias] = grade(tbsInconsistencias, "grdInconsistencias", DS_Inconsistencias);
  grdInconsistencias = g;
  coluna(inconsistencias, "TIPO", "Tipo", 60);
  coluna(inconsistencias, "DESCRICAO", "Descrição", 640);
}

void TF_Faturamento_Detalhe_Romaneio::MostraSituacaoArmazem() {
  const TSituacaoRemessa s = SituacaoRemessa(Database1(), Romaneio_());
  Q_Inconsistencias->Close();
  if (s.Importado) ReabreFrete(Q_Inconsistencias);
  btnImportar->SetCaption(s.Importado ? "Desfazer &Importar" : "&Importar");
  tbsInconsistencias->SetTabVisible(s.Importado && s.Inconsistencias > 0);
  B_Detalhes->SetEnabled(s.Importado && s.Inconsistencias == 0);
  edtNotaRetorno->SetEnabled(!s.Importado);
  edtNotaRetorno->SetColor(s.Importado ? clMenu : clWindow);
  SpeedButton1->SetEnabled(!s.Importado);
}

void TF_Faturamento_Detalhe_Romaneio::SpeedButton1Click(TObject*) {
  if (!SpeedButton1->Enabled()) return;
  if (edtNotaRetorno->CanFocus()) edtNotaRetorno->SetFocus();
  // The warehouse administrator's inbound invoices no load holds yet.
  data::TParams params;
  params.CreateParam(data::ftFloat, "SEQUENCIAL_ROMANEIO")->SetAsFloat(Romaneio_());
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  rtl::Variant v = F_PesquisaGlobal5->Open(
      "SELECT ne.nota_entrada \"Numero Nota\",\n"
      "       ne.sequencial_nota_entrada \"Chave         \",\n"
      "       ne.data_emissao \"Data Emissão\"\n"
      "  FROM zelta_mat.nota_entrada ne, zelta_ven.armazem_exportacao ae, zelta_ven.romaneio r\n"
      " WHERE r.sequencial_romaneio = :SEQUENCIAL_ROMANEIO\n"
      "   AND ae.id_armazem_exportacao = r.id_armazem_exportacao\n"
      "   AND ne.codigo_fornecedor = ae.id_entidade\n"
      "   AND NOT EXISTS (SELECT 1 FROM zelta_ven.romaneio o\n"
      "                    WHERE o.sequencial_nota_entrada = ne.sequencial_nota_entrada)",
      params, 2, 1, 1, pgWordSearch, "");
  if (v.IsNull()) return;
  EditaRomaneio();
  Campo("SEQUENCIAL_NOTA_ENTRADA")->SetValue(v);
  edtNotaRetornoExit(nullptr);
}

void TF_Faturamento_Detalhe_Romaneio::edtNotaRetornoExit(TObject*) {
  rtl::Variant numero, emissao;
  if (!Campo("SEQUENCIAL_NOTA_ENTRADA")->IsNull()) {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT NOTA_ENTRADA, DATA_EMISSAO FROM ZELTA_MAT.NOTA_ENTRADA\n"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA");
    q.ParamByName("NOTA")->SetValue(Campo("SEQUENCIAL_NOTA_ENTRADA")->Value());
    q.Open();
    if (!q.IsEmpty()) {
      numero = q.FieldByName("NOTA_ENTRADA")->Value();
      emissao = q.FieldByName("DATA_EMISSAO")->Value();
    }
  }
  for (auto [campo, valor] :
       {std::pair{"NOTA_ENTRADA", numero}, std::pair{"DATA_EMISSAO", emissao}}) {
    data::TField* f = Campo(campo);
    if (f->Value() == valor) continue;
    EditaRomaneio();
    f->SetValue(valor);
  }
}

void TF_Faturamento_Detalhe_Romaneio::btnImportarClick(TObject*) {
  if (Romaneio().Editing()) {
    Grava();
    EditaRomaneio();
  }
  if (Campo("SEQUENCIAL_NOTA_ENTRADA")->IsNull())
    Para({tmErro, "", "É necessário informar a Nota de Retorno! "});
  data::TDatabase& db = Database1();
  if (btnImportar->Caption() == "&Importar") {
    const std::vector<TCampoLayout> layout =
        LayoutRetornoArmazenagem(db, Campo("ID_ARMAZEM_EXPORTACAO")->Value());
    if (layout.empty())
      Para({tmErro, "",
            "É necessário Configurar o Layout Arquivo Retorno Recepção Física no Cadastro do "
            "Armazém ! "});
    auto* abrir = Create<TOpenDialog>(this);
    const bool escolhido = abrir->Execute();
    const std::string nome = abrir->FileName;
    abrir->Free();
    // Nothing is started before the clerk chose a file.
    if (!escolhido || nome.empty()) return;
    std::ifstream f(nome, std::ios::binary);
    if (!f) Para({tmErro, "", "Não foi possível abrir o arquivo " + nome + "."});
    const rtl::Bytes arquivo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    TSituacaoRemessa s;
    try {
      s = ImportaRemessaArmazenagem(db, Romaneio_(), layout, arquivo);
    } catch (...) {
      // What the database really holds after the rollback.
      MostraSituacaoArmazem();
      EditaRomaneio();
      ReabreItens();
      throw;
    }
    MostraSituacaoArmazem();
    if (s.Importado && s.Obrigatorias > 0)
      MostraMensagemEmDialogo(
          {tmInformacao, "", "O Arquivo possui inconsistências. Por favor, verifique! "});
    else if (s.Importado)
      MostraMensagemEmDialogo({tmInformacao, "", "Arquivo Importado com Sucesso! "});
  } else {
    try {
      DesfazImportacaoRemessa(db, Romaneio_());
    } catch (...) {
      MostraSituacaoArmazem();
      throw;
    }
    MostraSituacaoArmazem();
  }
  ReabreItens();
}

void TF_Faturamento_Detalhe_Romaneio::B_DetalhesClick(TObject*) {
  if (!B_Detalhes->Enabled()) return;
  auto* dialogo = Create<TF_Faturamento_Detalhe_Romaneio_Remessa>(this, Romaneio_());
  AoSair libera{[dialogo] { dialogo->Free(); }};
  dialogo->ShowModal();
}

void TF_Faturamento_Detalhe_Romaneio::prc_atualizaQtde(TObject*, int qtde) {
  EditaRomaneio();
  Campo("QUANTIDADE_PALLET")->SetAsInteger(qtde);
}

void TF_Faturamento_Detalhe_Romaneio::btnControlePalletClick(TObject*) {
  auto* dialogo = Create<TF_ControlePallet>(this);
  dialogo->vAtualizaQtde = [this](TObject* s, int qtde) { prc_atualizaQtde(s, qtde); };
  try {
    dialogo->Abre(Romaneio_());
    dialogo->ShowModal();
  } catch (...) {
    dialogo->Free();
    throw;
  }
  dialogo->Free();
}
