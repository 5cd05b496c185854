#include "freight/U_IntegracaoMonitoramentoViagens.h"

#include <vector>

#include "freight/LogMonitoramento.h"
#include "frame/forms/C_Form.h"
#include "frame/forms/C_Global_Form.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "platform/net/NetLog.h"
#include "platform/rtl/Scrambler.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using controles::Rotulo;

TF_IntegracaoMonitoramentoViagens* F_IntegracaoMonitoramentoViagens = nullptr;

namespace {

monitoramento::TLogGerenciador& LogGerenciador() {
  static monitoramento::TLogGerenciador log;
  return log;
}

}  // namespace

bool monitoramento::DefineLogGerenciador(TLogGerenciador log) {
  LogGerenciador() = std::move(log);
  return true;
}

namespace {

constexpr const char* kSemApi =
    "Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos "
    "Parâmetros Comerciais, aba Sistema Monitoramento";
constexpr const char* kSemPgr =
    "Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. "
    "Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento";

struct TPlataforma {
  const char* layout;
  const char* coluna;  // API id column of the company's parameters
  const char* nome;
};
constexpr TPlataforma kPlataformas[] = {
    {"P", "ID_API_CARGA_PATHFIND", "PathFind"},
    {"T", "ID_API_CARGA_TRAFEGUS", "Trafegus"},
    {"X", "ID_API_RAVEX", "Ravex"},
    {"A", "ID_API_APISUL", "ApisulLog"},
};

const TPlataforma* Plataforma(const std::string& layout) {
  for (const TPlataforma& p : kPlataformas)
    if (layout == p.layout) return &p;
  return nullptr;
}

TDBText* Valor(TForm* dono, TWinControl* pai, const char* nome, data::TDataSource* ds,
               const char* campo, int x, int y, int largura) {
  auto* t = controles::Ligado<TDBText>(dono, pai, nome, ds, campo, x, y, largura, 16);
  TFont f = t->Font();
  f.Style = fsBold;
  f.Color = clNavy;
  t->SetFont(f);
  return t;
}

TButton* Operacao(TForm* dono, TWinControl* pai, const char* nome, const char* texto, int x,
                  bool visivel = true) {
  TButton* b = controles::Botao(dono, pai, nome, texto, x, 8, 75);
  b->SetVisible(visivel);
  return b;
}

}  // namespace

TF_IntegracaoMonitoramentoViagens::TF_IntegracaoMonitoramentoViagens(TComponent* AOwner)
    : TForm(AOwner) {
  SetName("F_IntegracaoMonitoramentoViagens");
  // The exit strip of the module's windows, Esc included; the window keeps its own font.
  const TFont fonte = Font();
  const TFaixaFerramentas faixa = MontaFaixaFerramentas(this);
  SetFont(fonte);
  const TBotaoSair sair = MontaBotaoSair(this, faixa.ToolBar1, "Fechar a janela", "&Sair");
  B_Sair = sair.B_Sair;
  Sair1 = sair.Sair1;
  SetKeyPreview(true);
  B_Sair->OnClick = [this](TObject*) { Close(); };
  Sair1->OnClick = [this](TObject*) { Close(); };
  SetCaption("Integração Monitoramento de Viagem");
  SetClientWidth(809);
  SetClientHeight(468);
  SetPosition(poScreenCenter);
  SetColor(clWhite);

  Q_Parametros = Own<data::TQuery>(this, "Q_Parametros", "TQuery", &Database1());
  Q_Parametros->SetSQLText(
      "SELECT LAYOUT_INTEGRACAO, ID_API_CARGA_PATHFIND, ID_API_CARGA_TRAFEGUS, CODIGO_PGR_PADRAO,"
      " ID_API_RAVEX, ID_EMPRESA_RAVEX, ID_EMBARCADOR_RAVEX, ID_API_APISUL,"
      " CNPJ_EMBARCADOR_APISULLOG FROM ZELTA_VEN.PARAMETROS"
      " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  // One row per order of the load; a load without orders or vehicle has none.
  Q_Romaneio = Own<data::TQuery>(this, "Q_Romaneio", "TQuery", &Database1());
  Q_Romaneio->SetSQLText(
      "SELECT R.SEQUENCIAL_ROMANEIO, LPAD(P.SEQUENCIAL_PEDIDO, 15, '0') SEQUENCIAL_PEDIDO,"
      " NVL(R.STATUS_MONITORAMENTO, '0') STATUS_MONITORAMENTO,"
      " NVL(P.ROTA_MONITORAMENTO_ID, '0') ROTA_MONITORAMENTO_ID,"
      " DECODE(P.ROTA_MONITORAMENTO_ID, NULL, 1, 0) ROTA_MONITORAMENTO_PENDENTE,"
      " R.CODIGO_VEICULO, R.CODIGO_MOTORISTA, REPLACE(R.PLACA_VEICULO, ' ', '') PLACA_VEICULO,"
      " F.NOME, F.ID_ENTIDADE ID_ENTIDADE_MOTORISTA, NVL(R.ID_VIAGEM_TRAFEGUS, '0') "
      "ID_VIAGEM_TRAFEGUS,"
      " DECODE(E.TIPO_RODADO, '00', '1', '03', '2', '01', '3', '04', '5', '05', '6', '02', '7',"
      " NULL) TIPO_RODADO, EN.CPF_CNPJ CPF_CNPJ_MOTORISTA, F.ID_MOTORISTA_TRAFEGUS,"
      " R.POLYLINE_ROTEIRIZADOR"
      " FROM ZELTA_VEN.ROMANEIO R"
      " JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
      " JOIN ZELTA_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO"
      " LEFT JOIN ZELTA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA"
      " LEFT JOIN ZELTA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE"
      " WHERE R.CODIGO_EMPRESA = :CODIGO_EMPRESA AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"
      " ORDER BY P.SEQUENCIAL_PEDIDO");
  DS_Romaneio = Own<data::TDataSource>(this, "DS_Romaneio", "TDataSource");
  DS_Romaneio->SetDataSet(Q_Romaneio);
  Q_ValidaStatusRomaneio =
      Own<data::TQuery>(this, "Q_ValidaStatusRomaneio", "TQuery", &Database1());
  Q_ValidaStatusRomaneio->SetSQLText(
      "SELECT NVL(STATUS_MONITORAMENTO, '0') STATUS_MONITORAMENTO, ID_INTEGRACAO_APISUL"
      " FROM ZELTA_VEN.ROMANEIO"
      " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  Q_ValidaRotaIdRomaneio =
      Own<data::TQuery>(this, "Q_ValidaRotaIdRomaneio", "TQuery", &Database1());
  Q_ValidaRotaIdRomaneio->SetSQLText(
      "SELECT ROTA_MONITORAMENTO_ID, SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO"
      " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND ROTA_MONITORAMENTO_ID IS NULL"
      " ORDER BY SEQUENCIAL_PEDIDO");
  Q_ValidaRotaMonitoramentoPOI =
      Own<data::TQuery>(this, "Q_ValidaRotaMonitoramentoPOI", "TQuery", &Database1());
  Q_ValidaRotaMonitoramentoPOI->SetSQLText(
      "SELECT DISTINCT ROTA_MONITORAMENTO_POI, ROTA_MONITORAMENTO_ID FROM ZELTA_VEN.PEDIDO"
      " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND ROTA_MONITORAMENTO_POI IS NOT NULL"
      " ORDER BY ROTA_MONITORAMENTO_POI");
  Q_ParametrosIntegracao =
      Own<data::TQuery>(this, "Q_ParametrosIntegracao", "TQuery", &Database1());
  Q_ParametrosIntegracao->SetSQLText(
      "SELECT A.ID_INTEGRACAO_API, A.NOME INTEGRACAO, TRIM(A.DOMINIO) OPERADOR,"
      " TRIM(A.USUARIO) USUARIO, TRIM(A.SENHA) SENHA, TRIM(A.TOKEN) TOKEN,"
      " UPPER(R.NOME_RECURSO) NOME_RECURSO, A.URL || R.STORED_PROCEDURE RECURSO,"
      " R.ID_INTEGRACAO_RECURSO, R.PONTEIRO_INTEGRACAO DATAINICIAL"
      " FROM ZELTA_MAT.INTEGRACAO_RECURSO R"
      " JOIN ZELTA_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API"
      " WHERE R.ID_INTEGRACAO_API = :ID_INTEGRACAO_API"
      " AND UPPER(R.NOME_RECURSO) = UPPER(:NOME_RECURSO) ORDER BY R.ID_INTEGRACAO_RECURSO");
  Q_ValidaToken = Own<data::TQuery>(this, "Q_ValidaToken", "TQuery", &Database1());
  Q_ValidaToken->SetSQLText(
      "SELECT TRIM(A.TOKEN) TOKEN, R.PONTEIRO_INTEGRACAO PONTEIRO, A.NOME INTEGRACAO,"
      " R.NOME_RECURSO, R.FREQUENCIA FROM ZELTA_MAT.INTEGRACAO_RECURSO R"
      " JOIN ZELTA_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API"
      " WHERE R.ID_INTEGRACAO_API = :ID_INTEGRACAO_API"
      " AND UPPER(R.NOME_RECURSO) = UPPER(:NOME_RECURSO) ORDER BY R.ID_INTEGRACAO_RECURSO");
  // The carrier, the driver and the two deliverers of the load.
  Q_BuscaAjudanteRomaneio =
      Own<data::TQuery>(this, "Q_BuscaAjudanteRomaneio", "TQuery", &Database1());
  Q_BuscaAjudanteRomaneio->SetSQLText(
      "SELECT T.RAZAO_SOCIAL, M.NOME MOTORISTA_NOME,"
      " A1.ID_ENTIDADE ID_ENTIDADE_ENTREGADOR, E1.CPF_CNPJ CPF_CNPJ_ENTREGADOR,"
      " A1.NOME ENTREGADOR_NOME, A2.ID_ENTIDADE ID_ENTIDADE_ENTREGADOR2,"
      " E2.CPF_CNPJ CPF_CNPJ_ENTREGADOR2, A2.NOME ENTREGADOR_NOME2,"
      " SUBSTR(V.DESCRICAO_EQUIPAMENTO, 1, 100) VEICULO_DESCRICAO,"
      " CASE WHEN R.CODIGO_ENTREGADOR IS NOT NULL OR R.CODIGO_ENTREGADOR2 IS NOT NULL"
      " THEN 1 ELSE 0 END POSSUI_ENTREGADOR"
      " FROM ZELTA_VEN.ROMANEIO R"
      " LEFT JOIN ZELTA_VEN.TRANSPORTADORA T"
      " ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA"
      " LEFT JOIN ZELTA_RH.FUNCIONARIO M ON M.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA"
      " LEFT JOIN ZELTA_RH.FUNCIONARIO A1 ON A1.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR"
      " LEFT JOIN ZELTA_VEN.ENTIDADE E1 ON E1.ID_ENTIDADE = A1.ID_ENTIDADE"
      " LEFT JOIN ZELTA_RH.FUNCIONARIO A2 ON A2.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR2"
      " LEFT JOIN ZELTA_VEN.ENTIDADE E2 ON E2.ID_ENTIDADE = A2.ID_ENTIDADE"
      " LEFT JOIN ZELTA_FRO.V_DESCRICAO_EQUIPAMENTO V ON V.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO"
      " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  // The load as a Trafegus trip: only a load with invoices and a carrier, not cancelled.
  Q_InserirViagemTrafegus =
      Own<data::TQuery>(this, "Q_InserirViagemTrafegus", "TQuery", &Database1());
  Q_InserirViagemTrafegus->SetSQLText(
      "SELECT R.SEQUENCIAL_ROMANEIO VIAG_CODIGO_EXTERNO,"
      " CASE WHEN EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA N2"
      " JOIN ZELTA_FIN.CLIENTE C2 ON C2.CODIGO_CLIENTE = N2.CODIGO_CLIENTE"
      " WHERE N2.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND C2.UF <> EM.UF)"
      " THEN '2' ELSE '1' END VIAG_TTRA_CODIGO,"
      " PA.CODIGO_PGR_PADRAO VIAG_PGPG_CODIGO, T.CGC DOCUMENTO_TRANSPORTADOR, T.RAZAO_SOCIAL,"
      " R.SEQUENCIAL_TRANSPORTADORA ID_ENTIDADE,"
      " (SELECT SUM(N3.VALOR_TOTAL) FROM ZELTA_MAT.NOTA_SAIDA N3"
      " WHERE N3.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) VIAG_VALOR_CARGA"
      " FROM ZELTA_VEN.ROMANEIO R"
      " JOIN ZELTA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = "
      "R.SEQUENCIAL_TRANSPORTADORA"
      " JOIN ZELTA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = R.CODIGO_EMPRESA"
      " LEFT JOIN ZELTA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA"
      " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"
      " AND (:CODIGO_EMPRESA = 0 OR R.CODIGO_EMPRESA = :CODIGO_EMPRESA)"
      " AND NVL(R.SITUACAO, ' ') <> 'C'"
      " AND EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA N"
      " WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)");

  pnlRomaneio = new TPanel(this);
  pnlRomaneio->SetName("pnlRomaneio");
  pnlRomaneio->SetParent(this);
  pnlRomaneio->SetHeight(64);
  pnlRomaneio->SetAlign(alTop);
  pnlRomaneio->SetCaption("");
  Rotulo(this, pnlRomaneio, "Romaneio:", 12, 10, 90);
  DBText1 = Valor(this, pnlRomaneio, "DBText1", DS_Romaneio, "SEQUENCIAL_ROMANEIO", 108, 10, 120);
  Rotulo(this, pnlRomaneio, "Placa:", 420, 10, 50);
  DBText4 = Valor(this, pnlRomaneio, "DBText4", DS_Romaneio, "PLACA_VEICULO", 474, 10, 120);
  Rotulo(this, pnlRomaneio, "Transportador:", 12, 36, 92);
  DBText2 = Valor(this, pnlRomaneio, "DBText2", DS_Romaneio, "ID_ENTIDADE_MOTORISTA", 108, 36, 70);
  DBText3 = Valor(this, pnlRomaneio, "DBText3", DS_Romaneio, "NOME", 184, 36, 600);

  pnlOperacoes = new TPanel(this);
  pnlOperacoes->SetName("pnlOperacoes");
  pnlOperacoes->SetParent(this);
  pnlOperacoes->SetHeight(42);
  pnlOperacoes->SetAlign(alBottom);
  pnlOperacoes->SetCaption("");
  btn_Envia = Operacao(this, pnlOperacoes, "btn_Envia", "Envia", 4);
  btnCorrige = Operacao(this, pnlOperacoes, "btnCorrige", "Resolve", 81);
  btnCancela = Operacao(this, pnlOperacoes, "btnCancela", "Cancela", 158);
  btnEnviaCarga = Operacao(this, pnlOperacoes, "btnEnviaCarga", "Envia Carga", 235, false);
  btnProcessaRetorno =
      Operacao(this, pnlOperacoes, "btnProcessaRetorno", "Processa Retorno", 312, false);
  btnCancelaRota = Operacao(this, pnlOperacoes, "btnCancelaRota", "Cancelar Rotas", 389, false);
  btnEnviaPedidos = Operacao(this, pnlOperacoes, "btnEnviaPedidos", "Envia Pedidos", 466, false);
  btnApisulEnvia = Operacao(this, pnlOperacoes, "btnApisulEnvia", "Envia Apisul", 543, false);
  btnApisulCancela = Operacao(this, pnlOperacoes, "btnApisulCancela", "Cancela Apisul", 620, false);
  btnApisulBusca = Operacao(this, pnlOperacoes, "btnApisulBusca", "Busca Apisul", 697, false);

  GroupBox1 = new TGroupBox(this);
  GroupBox1->SetName("GroupBox1");
  GroupBox1->SetParent(this);
  GroupBox1->SetCaption(" Progresso ");
  GroupBox1->SetAlign(alClient);
  mmRequest = new TMemo(this);
  mmRequest->SetName("mmRequest");
  mmRequest->SetParent(GroupBox1);
  mmRequest->SetHeight(60);
  mmRequest->SetAlign(alBottom);
  mmRequest->SetVisible(false);
  memoRetorno = new TRichEdit(this);
  memoRetorno->SetName("memoRetorno");
  memoRetorno->SetParent(GroupBox1);
  memoRetorno->SetAlign(alClient);
  memoRetorno->SetReadOnly(true);

  OnShow = [this](TObject* s) { FormShow(s); };
  btn_Envia->OnClick = [this](TObject* s) { btn_EnviaClick(s); };
  btnCorrige->OnClick = [this](TObject* s) { btnCorrigeClick(s); };
  btnCancela->OnClick = [this](TObject* s) { btnCancelaClick(s); };
  btnApisulEnvia->OnClick = [this](TObject* s) { btnApisulEnviaClick(s); };
  btnApisulBusca->OnClick = [this](TObject* s) { btnApisulBuscaClick(s); };
  btnApisulCancela->OnClick = [this](TObject* s) { btnApisulCancelaClick(s); };
  HTTPRIO.OnBeforeExecute = [this](const std::string& e) { HTTPRIOBeforeExecute(e); };
  CriaConsultasRavex();
  CriaConsultasViagemRavex();
  btnEnviaCarga->OnClick = [this](TObject* s) { btnEnviaCargaClick(s); };
  btnProcessaRetorno->OnClick = [this](TObject* s) { btnProcessaRetornoClick(s); };
  btnCancelaRota->OnClick = [this](TObject* s) { btnCancelaRotaClick(s); };
  CriaConsultasPedidoRavex();
  btnEnviaPedidos->OnClick = [this](TObject* s) { btnEnviaPedidosClick(s); };
}

std::string TF_IntegracaoMonitoramentoViagens::Layout() const {
  if (!Q_Parametros->Active() || Q_Parametros->IsEmpty()) return "";
  return rtl::Trim(Q_Parametros->FieldByName("LAYOUT_INTEGRACAO")->AsString());
}

void TF_IntegracaoMonitoramentoViagens::FormShow(TObject*) {
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA")->SetValue(rtl::Variant(vCodigoEmpresa));
  Q_Parametros->Open();
  if (const TPlataforma* p = Plataforma(Layout())) {
    vIdApi = Q_Parametros->FieldByName(p->coluna)->AsInteger();
    SetCaption(std::string("Integração Monitoramento de Viagem - ") + p->nome);
  }
  CarregaDadosRomaneio(vSequencialRomaneio, vCodigoEmpresa);
}

void TF_IntegracaoMonitoramentoViagens::CarregaDadosRomaneio(double romaneio, int empresa) {
  Q_Romaneio->Close();
  Q_Romaneio->ParamByName("CODIGO_EMPRESA")->SetValue(rtl::Variant(empresa));
  Q_Romaneio->ParamByName("SEQUENCIAL_ROMANEIO")->SetValue(rtl::Variant(romaneio));
  Q_Romaneio->Open();
  // PathFind knows the driver by the employee code.
  DBText2->SetDataField(Layout() == "P" ? "CODIGO_MOTORISTA" : "ID_ENTIDADE_MOTORISTA");
  if (Layout() == "T") {
    Q_BuscaAjudanteRomaneio->Close();
    Q_BuscaAjudanteRomaneio->ParamByName("SEQUENCIAL_ROMANEIO")->SetValue(rtl::Variant(romaneio));
    Q_BuscaAjudanteRomaneio->Open();
    Q_InserirViagemTrafegus->Close();
    Q_InserirViagemTrafegus->ParamByName("SEQUENCIAL_ROMANEIO")->SetValue(rtl::Variant(romaneio));
    Q_InserirViagemTrafegus->ParamByName("CODIGO_EMPRESA")->SetValue(rtl::Variant(empresa));
    Q_InserirViagemTrafegus->Open();
  }
}

void TF_IntegracaoMonitoramentoViagens::exibirLog(const std::string& texto, TColor cor) {
  // While the manager window is shown, the lines belong in that window's log.
  if (const auto& gerenciador = LogGerenciador(); gerenciador && gerenciador(texto, cor)) return;
  memoRetorno->AddLine(texto, cor, cor == clBlack ? TFontStyles{0} : TFontStyles{fsBold});
  Application->ProcessMessages();
}

void TF_IntegracaoMonitoramentoViagens::Recusa(const std::string& rotulo,
                                               const std::string& detalhe,
                                               const std::string& mensagem) {
  vStatusCode = 999;
  vRecurso = rotulo;
  vJsonEnvio.clear();
  vIdentificador = detalhe;
  exibirLog(mensagem, clRed);
  vErro = true;
}

bool TF_IntegracaoMonitoramentoViagens::ValidaParametrizacao(const std::string& AIntegracao,
                                                             int AIdAPI) {
  bool valido = true;
  auto recusa = [&](const std::string& rotulo, const std::string& detalhe,
                    const std::string& mensagem) {
    Recusa(rotulo, detalhe, mensagem);
    valido = false;
  };
  Q_ValidaStatusRomaneio->Close();
  Q_ValidaStatusRomaneio->ParamByName("SEQUENCIAL_ROMANEIO")
      ->SetValue(rtl::Variant(vSequencialRomaneio));
  Q_ValidaStatusRomaneio->Open();
  const std::string status =
      Q_ValidaStatusRomaneio->IsEmpty()
          ? "0"
          : rtl::Trim(Q_ValidaStatusRomaneio->FieldByName("STATUS_MONITORAMENTO")->AsString());
  const std::string romaneio = rtl::FloatToStr(vSequencialRomaneio);
  const bool P = AIntegracao == "P", T = AIntegracao == "T", X = AIntegracao == "X";
  const std::string& acao = actionButton;
  bool semApi = false;
  if ((P || T || X) && AIdAPI == 0) {
    semApi = true;
    recusa("Parametrização", "API não encontrada", kSemApi);
  }
  if (P && !semApi && status != "3" && acao == "Cancela")
    recusa("Validação Romaneio ", "Viagem não liberada", "Atenção viagem não liberada!");
  if (T && !semApi && rtl::Trim(Q_Parametros->FieldByName("CODIGO_PGR_PADRAO")->AsString()).empty())
    recusa("Parametrização", "Código PGR Padrão não encontrada", kSemPgr);
  const char* trafegus = "Validação Romaneio Trafegus";
  const char* pathfind = "Validação Romaneio Pathfind";
  if (T && status == "1" && acao == "Envia")
    recusa(trafegus, romaneio, "Atenção Viagem Agendada, utilize a opção resolve!");
  if (T && status == "3" && acao == "Cancela")
    recusa(trafegus, romaneio, "Atenção, Viagem Cancelada");
  if (!X && status == "0" && acao == "Resolve")
    recusa(P   ? pathfind
           : T ? trafegus
               : "",
           romaneio, "Atenção, viagem não enviada, utilize o botão Envia");
  if (P && status == "3" && (acao == "Envia" || acao == "Resolve"))
    recusa(pathfind, romaneio, "Viagem Liberada");
  if (T && status == "3" && (acao == "Envia" || acao == "Resolve"))
    recusa(trafegus, romaneio, "Atenção Viagem Cancelada");
  if (P && status == "2" && acao == "Envia")
    recusa(pathfind, romaneio, "Viagem em Liberação, utilize a opção Resolve");
  if (T && status == "2" && acao == "Envia") recusa(trafegus, romaneio, "Atenção Viagem Enviada!");
  if (P) {
    Q_ValidaRotaIdRomaneio->Close();
    Q_ValidaRotaIdRomaneio->ParamByName("SEQUENCIAL_ROMANEIO")
        ->SetValue(rtl::Variant(vSequencialRomaneio));
    Q_ValidaRotaIdRomaneio->Open();
    if (!Q_ValidaRotaIdRomaneio->IsEmpty())
      recusa("Validação Romaneio", "Pedido sem id de monitoramento",
             "Atenção, pedido " +
                 Q_ValidaRotaIdRomaneio->FieldByName("SEQUENCIAL_PEDIDO")->AsString() +
                 " não possui id de monitoramento informado ");
  }
  if (P && valido) {
    Q_ValidaRotaMonitoramentoPOI->Close();
    Q_ValidaRotaMonitoramentoPOI->ParamByName("SEQUENCIAL_ROMANEIO")
        ->SetValue(rtl::Variant(vSequencialRomaneio));
    Q_ValidaRotaMonitoramentoPOI->Open();
    if (Q_ValidaRotaMonitoramentoPOI->IsEmpty())
      recusa("Validação Romaneio", "Pedido sem poi de monitoramento",
             "Atenção, pedido  não possui poi de monitoramento informado ");
  }
  return valido;
}

bool TF_IntegracaoMonitoramentoViagens::Autenticacao(const std::string& ARecurso, int AIdAPI) {
  exibirLog("Executando Autenticação", clBlack);
  Q_ParametrosIntegracao->Close();
  Q_ParametrosIntegracao->ParamByName("ID_INTEGRACAO_API")->SetValue(rtl::Variant(AIdAPI));
  Q_ParametrosIntegracao->ParamByName("NOME_RECURSO")->SetValue(rtl::Variant(ARecurso));
  Q_ParametrosIntegracao->Open();
  bool ok = true;
  const bool achou = !Q_ParametrosIntegracao->IsEmpty();
  if (!achou || Q_ParametrosIntegracao->FieldByName("USUARIO")->AsString().empty() ||
      Q_ParametrosIntegracao->FieldByName("SENHA")->AsString().empty()) {
    vStatusCode = 999;
    vRecurso = "Authenticate";
    vJsonEnvio.clear();
    vIdentificador = "Autenticação Pendente";
    exibirLog("Atenção, recurso login não parametrizado no Console de Integração", clRed);
    ok = false;
    vErro = true;
  }
  if (!achou) {
    vStatusCode = 999;
    vRecurso = "Authenticate";
    vJsonEnvio.clear();
    vIdentificador = "Recurso Pendente";
    exibirLog("Atenção, recurso " + ARecurso + " não parametrizado na API " +
                  std::to_string(AIdAPI) + ", verifique no console de Integração.",
              clRed);
    ok = false;
    vErro = true;
  }
  if (vErro) rtl::Abort();
  const std::string layout = Layout();
  if (layout == "P" || layout == "X") {
    if (!EtapaToken(ARecurso, AIdAPI)) ok = false;
    autenticacao_ = net::TAuthKind::Bearer;
  } else if (layout == "T") {
    autenticacao_ = net::TAuthKind::Basic;
    usuario_ = Q_ParametrosIntegracao->FieldByName("USUARIO")->AsString();
    senha_ = rtl::SecretFromStore(Q_ParametrosIntegracao->FieldByName("SENHA")->AsString());
  }
  return ok;
}

void TF_IntegracaoMonitoramentoViagens::LimpaTroca() {
  vRecurso.clear();
  vJsonEnvio.clear();
  vJsonRetorno.clear();
  vIdentificador.clear();
}

void TF_IntegracaoMonitoramentoViagens::SemIntegracao() {
  const TPlataforma* p = Plataforma(Layout());
  exibirLog(std::string("A comunicação com o sistema de monitoramento ") +
                (p ? p->nome : "da empresa") +
                " ainda não está disponível nesta versão. O romaneio não foi enviado.",
            clRed);
  vErro = true;
}

std::string TF_IntegracaoMonitoramentoViagens::StatusValidado() const {
  if (!Q_ValidaStatusRomaneio->Active() || Q_ValidaStatusRomaneio->IsEmpty()) return "0";
  return rtl::Trim(Q_ValidaStatusRomaneio->FieldByName("STATUS_MONITORAMENTO")->AsString());
}

void TF_IntegracaoMonitoramentoViagens::OperacaoEnvia(const std::string& AIntegracao, int AIdAPI) {
  if (AIntegracao != "A" && !ValidaParametrizacao(AIntegracao, AIdAPI)) return;
  if (!vErro && !Autenticacao(AIntegracao == "A" ? "SMP" : "Authenticate", AIdAPI)) return;
  if (vErro) return;
  if (AIntegracao == "P") {
    exibirLog("Integração Monitoramento de Viagens..", clBlack);
    if (ConfirmarCarregamento("confirmarCarregamento", AIdAPI))
      LiberarViagem("consultarliberacaoViagem", AIdAPI);
  } else if (AIntegracao == "T") {
    // Each step only while the chain holds.
    bool ok = BuscarVeiculoTrafegus("BuscarVeiculo", AIdAPI);
    ok = ok && !vErro && BuscarMotorista("BuscarMotorista", AIdAPI);
    if (ok && !vErro && Q_BuscaAjudanteRomaneio->Active() && !Q_BuscaAjudanteRomaneio->IsEmpty() &&
        Q_BuscaAjudanteRomaneio->FieldByName("POSSUI_ENTREGADOR")->AsInteger() == 1)
      ok = BuscarAjudante("BuscarAjudante", AIdAPI);
    ok = ok && !vErro && BuscarTransportador("BuscarTransportador", AIdAPI);
    ok = ok && !vErro && InserirViagem("InserirViagem", AIdAPI);
    if (ok && !vErro) AtualizarViagem("AtualizarViagem", AIdAPI);
  } else if (AIntegracao == "A") {
    btnApisulEnviaClick(btnApisulEnvia);
  } else if (AIntegracao == "X") {
    EnviaViagemRavex(AIdAPI);
  } else {
    SemIntegracao();
  }
}

void TF_IntegracaoMonitoramentoViagens::OperacaoResolve(const std::string& AIntegracao,
                                                        int AIdAPI) {
  if (AIntegracao != "A" && !ValidaParametrizacao(AIntegracao, AIdAPI)) return;
  if (!Autenticacao(AIntegracao == "A" ? "SMP" : "Authenticate", AIdAPI)) return;
  // Ravex has nothing to resolve.
  if (AIntegracao == "X") return;
  const std::string status = StatusValidado();
  if (AIntegracao == "P") {
    if (status == "1") LiberarViagem("liberarViagem", AIdAPI);
    if (status == "2") ConsultarLiberacaoViagem("consultaliberacaoViagem", AIdAPI);
  } else if (AIntegracao == "T") {
    if (status == "1") AtualizarViagem("AtualizarViagem", AIdAPI);
  } else if (AIntegracao == "A") {
    btnApisulBuscaClick(btnApisulBusca);
  } else if (Plataforma(AIntegracao)) {
    SemIntegracao();
  }
}

void TF_IntegracaoMonitoramentoViagens::OperacaoCancela(const std::string& AIntegracao,
                                                        int AIdAPI) {
  if (AIntegracao != "A" && !ValidaParametrizacao(AIntegracao, AIdAPI)) return;
  if (!Autenticacao(AIntegracao == "A" ? "SMP" : "Authenticate", AIdAPI)) return;
  const std::string status = StatusValidado();
  if (AIntegracao == "P") {
    ReverterLiberacaoViagem("reverterliberacaoViagem", AIdAPI);
  } else if (AIntegracao == "T") {
    if (status == "1" || status == "2") CancelarViagem("cancelarViagem", AIdAPI);
  } else if (AIntegracao == "A") {
    btnApisulCancelaClick(btnApisulCancela);
  } else if (AIntegracao == "X") {
    cancelarViagemFaturada("cancelarViagemFaturada", AIdAPI);
  } else if (Plataforma(AIntegracao)) {
    SemIntegracao();
  }
}

std::string TF_IntegracaoMonitoramentoViagens::MensagemFalha(const std::string& erro,
                                                             bool semUrl404) const {
  if ((semUrl404 && vStatusCode == 404) || vStatusCode == 400)
    return "Falha de Comunicação, verifique a URL no Cadastro de API";
  if (vStatusCode == 403) return "Falha de Comunicação, verifique as regras de Acesso a Internet";
  if (vStatusCode == 401)
    return "Acesso não Autorizado, verifique as Credenciais no Cadastro de API";
  return erro;
}

void TF_IntegracaoMonitoramentoViagens::btn_EnviaClick(TObject*) {
  actionButton = "Envia";
  LimpaTroca();
  vViagemFaturada = 0;
  vErro = false;
  try {
    OperacaoEnvia(Layout(), vIdApi);
  } catch (const rtl::EAbort&) {
    vJsonRetorno = MensagemFalha("", true);
    exibirLog(vJsonRetorno, clRed);
    GravarLogIntegracao(vRecurso, kLogInclusao, vIdentificador, vJsonRetorno, vJsonEnvio,
                        rtl::FloatToStr(vSequencialRomaneio), vStatusCode, vIdApi);
  } catch (const rtl::Exception& e) {
    vJsonRetorno = MensagemFalha(e.what(), true);
    exibirLog(vJsonRetorno, clRed);
    GravarLogIntegracao(vRecurso, kLogInclusao, vIdentificador, vJsonRetorno, vJsonEnvio,
                        rtl::FloatToStr(vSequencialRomaneio), vStatusCode, vIdApi);
  }
}

namespace {

// Resolve and cancel log the error as it came, in black, under the last resource looked up.
template <class F>
void ExecutaAcao(TF_IntegracaoMonitoramentoViagens& w, F&& acao) {
  auto falha = [&w](const std::string& mensagem) {
    w.vJsonRetorno = mensagem;
    w.exibirLog(mensagem, clBlack);
    std::string recurso;
    if (w.Q_ParametrosIntegracao->Active() && !w.Q_ParametrosIntegracao->IsEmpty())
      recurso = w.Q_ParametrosIntegracao->FieldByName("NOME_RECURSO")->AsString();
    w.GravarLogIntegracao(recurso, kLogInclusao, w.vIdentificador, mensagem, w.vJsonEnvio,
                          rtl::FloatToStr(w.vSequencialRomaneio), w.vStatusCode, w.vIdApi);
  };
  try {
    acao();
  } catch (const rtl::EAbort&) {
    // A silent stop has no text of its own; the clerk reads what stopped in Portuguese.
    falha("Operação interrompida.");
  } catch (const rtl::Exception& e) {
    falha(e.what());
  }
}

}  // namespace

void TF_IntegracaoMonitoramentoViagens::btnCorrigeClick(TObject*) {
  actionButton = "Resolve";
  LimpaTroca();
  vErro = false;
  ExecutaAcao(*this, [this] { OperacaoResolve(Layout(), vIdApi); });
}

void TF_IntegracaoMonitoramentoViagens::btnCancelaClick(TObject*) {
  if (MessageDlg("Atenção! Confirma o cancelamento?!", mtConfirmation, mbYesNo, 0) != mrYes) return;
  actionButton = "Cancela";
  LimpaTroca();
  vErro = false;
  ExecutaAcao(*this, [this] { OperacaoCancela(Layout(), vIdApi); });
}

void TF_IntegracaoMonitoramentoViagens::btnEnviaCargaClick(TObject*) {
  actionButton = "Envia Carga";
  LimpaTroca();
  vErro = false;
  auto falha = [this](const std::string& erro) {
    vJsonRetorno = MensagemFalha(erro, false);
    exibirLog(vJsonRetorno, clRed);
    std::string recurso;
    if (Q_ParametrosIntegracao->Active() && !Q_ParametrosIntegracao->IsEmpty())
      recurso = Q_ParametrosIntegracao->FieldByName("NOME_RECURSO")->AsString();
    GravarLogIntegracao(recurso, kLogInclusao, vIdentificador, vJsonRetorno, vJsonEnvio,
                        rtl::FloatToStr(vSequencialRomaneio), vStatusCode, vIdApi);
  };
  std::string resultado;
  try {
    OperacaoEnviaCarga(Layout(), resultado, vIdApi);
  } catch (const rtl::EAbort&) {
    falha("");
  } catch (const rtl::Exception& e) {
    falha(e.what());
  }
}

void TF_IntegracaoMonitoramentoViagens::btnProcessaRetornoClick(TObject*) {
  actionButton = "Processa Retorno";
  LimpaTroca();
  vErro = false;
  std::string resultado;
  ExecutaAcao(*this, [this, &resultado] { OperacaoRoteirizadorRetorno(Layout(), resultado, vIdApi); });
}

void TF_IntegracaoMonitoramentoViagens::btnCancelaRotaClick(TObject*) {
  actionButton = "Cancela Rota";
  LimpaTroca();
  vErro = false;
  std::string resultado;
  ExecutaAcao(*this,
              [this, &resultado] { OperacaoRoteirizadorCancelaRotas(Layout(), resultado, vIdApi); });
}

void TF_IntegracaoMonitoramentoViagens::btnEnviaPedidosClick(TObject*) {
  actionButton = "Envia Pedido";
  LimpaTroca();
  vErro = false;
  std::string resultado;
  ExecutaAcao(*this, [this, &resultado] { OperacaoEnviaPedido(Layout(), resultado, vIdApi); });
}

void TF_IntegracaoMonitoramentoViagens::GravarLogIntegracao(
    const std::string& recurso, const std::string& operacao, const std::string& identificador,
    const std::string& retorno, const std::string& envio, const std::string& chave, int status,
    int idApi) {
  const std::string ident = identificador.empty() ? operacao : identificador + " " + operacao;
  const char* situacao = "ERRO DESCONHECIDO";
  if (status >= 200 && status <= 299)
    situacao = "Integração Concluida";
  else if (status >= 300 && status <= 414)
    situacao = "Integração Pendente (Cliente)";
  else if (status >= 500 && status <= 511)
    situacao = "Integração Pendente (Servidor)";
  else if (status == 999)
    situacao = "Integração Pendente (Falha)";
  const int resolve = status >= 200 && status <= 299 ? 0 : 1;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT R.ID_INTEGRACAO_RECURSO, TRIM(A.USUARIO) USUARIO, TRIM(A.SENHA) SENHA,"
      " TRIM(A.TOKEN) TOKEN FROM ZELTA_MAT.INTEGRACAO_RECURSO R"
      " JOIN ZELTA_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API"
      " WHERE R.ID_INTEGRACAO_API = :API AND UPPER(R.NOME_RECURSO) = UPPER(:RECURSO)"
      " ORDER BY R.ID_INTEGRACAO_RECURSO");
  q.ParamByName("API")->SetValue(rtl::Variant(idApi));
  q.ParamByName("RECURSO")->SetValue(rtl::Variant(recurso));
  q.Open();
  if (q.IsEmpty()) return;
  const bool ponteiroFixo = recurso == "obterRotas";
  const rtl::Variant idRecurso = q.FieldByName("ID_INTEGRACAO_RECURSO")->Value();
  // The platform's answer may quote the API's credentials: the log keeps none of them.
  const std::vector<std::string> segredos =
      net::CredentialSecrets(q.FieldByName("USUARIO")->AsString(),
                             rtl::SecretFromStore(q.FieldByName("SENHA")->AsString()),
                             rtl::SecretFromStore(q.FieldByName("TOKEN")->AsString()));
  q.Close();
  const rtl::TDateTime agora = rtl::Now();
  const std::string curto = net::RedactSecrets(retorno, segredos).substr(0, 2000);
  q.SetSQLText(
      "INSERT INTO ZELTA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO,"
      " TIMESTAMP_LOG, IDENTIFICADOR, CHAVE, SITUACAO, JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO,"
      " RESOLVE_INTEGRACAO) VALUES (ZELTA_MAT.SQ_INTEGRACAO_LOG.NEXTVAL, :RECURSO, :AGORA,"
      " :IDENT, :CHAVE, :SITUACAO, :ENVIO, :RETORNO, :MENSAGEM, :RESOLVE)");
  q.ParamByName("RECURSO")->SetValue(idRecurso);
  q.ParamByName("AGORA")->SetValue(rtl::Variant(agora));
  q.ParamByName("IDENT")->SetValue(rtl::Variant(ident));
  q.ParamByName("CHAVE")->SetValue(rtl::Variant(chave));
  q.ParamByName("SITUACAO")->SetValue(rtl::Variant(std::string(situacao)));
  q.ParamByName("ENVIO")->SetValue(rtl::Variant(net::RedactSecrets(envio, segredos)));
  q.ParamByName("RETORNO")->SetValue(rtl::Variant(curto));
  // Trafegus keeps the outcome word; the others the reply.
  q.ParamByName("MENSAGEM")->SetValue(rtl::Variant(Layout() == "T" ? vMsgRetorno : curto));
  q.ParamByName("RESOLVE")->SetValue(rtl::Variant(resolve));
  q.ExecSQL();
  // The route fetch starts from its pointer, which only the fetch itself moves.
  if (ponteiroFixo) return;
  q.SetSQLText(
      "UPDATE ZELTA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :AGORA"
      " WHERE ID_INTEGRACAO_RECURSO = :RECURSO");
  q.ParamByName("AGORA")->SetValue(rtl::Variant(agora));
  q.ParamByName("RECURSO")->SetValue(idRecurso);
  q.ExecSQL();
}
