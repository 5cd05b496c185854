#include "manifests/detail/U_Romaneio_Detalhe.h"

#include <fstream>

#include "frame/DataModuleLibrary.h"
#include "frame/Modulo.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "manifests/LinhasAlteradas.h"
#include "manifests/list/Romaneio.h"
#include "manifests/detail/RomaneioDetalhe.h"
#include "manifests/detail/RomaneioIntegracao.h"
#include "manifests/detail/U_InformarMotivoRemocaoPedido.h"
#include "manifests/detail/U_Login_Romaneio.h"
#include "manifests/list/U_Romaneio.h"
#include "manifests/ControlesJanela.h"
#include "manifests/assembly/U_Romaneio_Detalhe_Pedido_Romaneio.h"
#include "manifests/assembly/U_Romaneio_Detalhe_Transbordo.h"
#include "manifests/detail/U_VisualizaMotivoCancelamentoPedido.h"
#include "orders/entry/PedidoVenda.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using controles::Botao;
using controles::Coluna;
using controles::Lido;
using controles::Ligado;
using controles::Pesquisa;
using controles::Rotulo;

TF_Romaneio_Detalhe* F_Romaneio_Detalhe = nullptr;

namespace {

// Marks the transshipment detail's controls switched off for a read-only opening.
constexpr std::intptr_t kTagTransbordoSomenteLeitura = 77;

[[maybe_unused]] const char* const kDepois = "Disponível quando a montagem de carga estiver nesta versão.";
const char* const kCancelado = "Não é possível fazer alterações de carga em Romaneios cancelados!";

std::string Formata(double v, const char* formato = "###,##0.00") {
  return rtl::FormatFloat(formato, v);
}

}  // namespace

TF_Romaneio_Detalhe::TF_Romaneio_Detalhe(TComponent* AOwner) : TF_DetailGrid2(AOwner) {
  F_Romaneio_Detalhe = this;
  SetName("F_Romaneio_Detalhe");
  SetCaption("Detalhes Romaneio");
  SetBounds(0, 0, 1024, 720);
  B_ControlePallet = NovoBotaoFerramenta(this, ToolBar1, "B_ControlePallet", "&Controle Pallet",
                                         "Controle de pallets do romaneio");
  B_ControlePallet->SetLeft(B_Sair->Left());
  B_ControlePallet->SetEnabled(false);

  Q_Estado = Own<data::TQuery>(this, "Q_Estado", "TQuery", &Database1());
  Q_Estado->SetSQLText(
      "SELECT UF FROM (SELECT UF FROM ZELTA_MAT.ESTADO WHERE UF <> '.'"
      " UNION ALL SELECT NULL UF FROM DUAL) ESTADOS ORDER BY UF");
  DS_Estado = Own<data::TDataSource>(this, "DS_Estado", "TDataSource");
  DS_Estado->SetDataSet(Q_Estado);
  Q_ModalidadeFrete = Own<data::TQuery>(this, "Q_ModalidadeFrete", "TQuery", &Database1());
  Q_ModalidadeFrete->SetSQLText(
      "SELECT CODIGO_MODALIDADE_FRETE,\n"
      "       SUBSTR(CODIGO_MODALIDADE_FRETE || ' - ' || DESCRICAO, 1, 120) DESCRICAO\n"
      "  FROM ZELTA_FIS.MODALIDADE_FRETE_NFE\n"
      " WHERE CODIGO_MODALIDADE_FRETE IN (0, 1, 2, 9) OR :TODAS = 1\n"
      " ORDER BY CODIGO_MODALIDADE_FRETE");
  DS_ModalidadeFrete = Own<data::TDataSource>(this, "DS_ModalidadeFrete", "TDataSource");
  DS_ModalidadeFrete->SetDataSet(Q_ModalidadeFrete);
  Q_TipoOperacao = Own<data::TQuery>(this, "Q_TipoOperacao", "TQuery", &Database1());
  Q_TipoOperacao->SetSQLText(
      "SELECT ID_TIPO_OPERACAO_TRANSP, CODIGO_INTEGRACAO_MULTICTE || ' - ' || DESCRICAO DESCRICAO\n"
      "  FROM ZELTA_VEN.TIPO_OPERACAO_TRANSP ORDER BY CODIGO_INTEGRACAO_MULTICTE");
  DS_TipoOperacao = Own<data::TDataSource>(this, "DS_TipoOperacao", "TDataSource");
  DS_TipoOperacao->SetDataSet(Q_TipoOperacao);

  MontaCabecalho();
  PageControl1 = new TPageControl(this);
  PageControl1->SetName("PageControl1");
  PageControl1->SetParent(this);
  PageControl1->SetAlign(alClient);
  auto aba = [&](TTabSheet*& t, const char* nome, const char* titulo) {
    t = new TTabSheet(this);
    t->SetName(nome);
    t->SetPageControl(PageControl1);
    t->SetCaption(titulo);
  };
  aba(TabSheet1, "TabSheet1", "G&eral");
  aba(tsTransbordo, "tsTransbordo", "&Transbordo Carga");
  aba(tsCarga, "tsCarga", "&Carga");
  aba(tsCertificado, "tsCertificado", "Ce&rtificado Sanitário Nacional");
  aba(tsMonitoramento, "tsMonitoramento", "Monitoramento");
  aba(tsSafeTrace, "tsSafeTrace", "Safe Trace");
  // Each show decides from the company and the load whether these two appear.
  tsMonitoramento->SetTabVisible(false);
  tsSafeTrace->SetTabVisible(false);
  MontaGeral();
  MontaTransbordo();
  MontaCarga();
  MontaCertificado();
  MontaMonitoramento();
  MontaSafeTrace();
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
  recuperarTopComponentes();
  FirstTabField = DBDateEdit1;
}

TF_Romaneio_Detalhe::~TF_Romaneio_Detalhe() {
  if (F_Romaneio_Detalhe == this) F_Romaneio_Detalhe = nullptr;
}

TF_Romaneio* TF_Romaneio_Detalhe::Lista() const {
  return dynamic_cast<TF_Romaneio*>(Owner());
}

static data::TDataSource* DSLista(const TF_Romaneio_Detalhe& d) {
  return d.Lista() ? d.Lista()->DS_Romaneio : nullptr;
}

void TF_Romaneio_Detalhe::MontaCabecalho() {
  data::TDataSource* ds = DSLista(*this);
  Panel1 = new TPanel(this);
  Panel1->SetName("Panel1");
  Panel1->SetParent(this);
  Panel1->SetAlign(alTop);
  Panel1->SetHeight(92);
  Panel1->SetCaption("");
  Rotulo(this, Panel1, "Número", 10, 8);
  DBText1 = Ligado<TDBText>(this, Panel1, "DBText1", ds, "SEQUENCIAL_ROMANEIO", 10, 28, 80);
  Rotulo(this, Panel1, "Data", 100, 8);
  DBDateEdit1 = Ligado<TDBDateEdit>(this, Panel1, "DBDateEdit1", ds, "DATA", 100, 26, 110);
  Rotulo(this, Panel1, "Data Saída", 220, 8);
  DBDateEdit2 = Ligado<TDBDateEdit>(this, Panel1, "DBDateEdit2", ds, "DATA_SAIDA", 220, 26, 110);
  // The departure times are hour:minute boxes over their date-time columns.
  Edt_HoraSaida =
      Ligado<TDBDateEdit>(this, Panel1, "Edt_HoraSaida", ds, "HORARIO_SAIDA", 334, 26, 50);
  Edt_HoraSaida->SetFormat("HH:mm");
  Label_Remessa = Rotulo(this, Panel1, "Data Saída (Simples Remessa)", 394, 8);
  DBDateEdit3 = Ligado<TDBDateEdit>(this, Panel1, "DBDateEdit3", ds, "DATA_REMESSA", 394, 26, 110);
  Edt_HoraSaidaSimples = Ligado<TDBDateEdit>(this, Panel1, "Edt_HoraSaidaSimples", ds,
                                             "HORARIO_SAIDA_REMESSA", 508, 26, 50);
  Edt_HoraSaidaSimples->SetFormat("HH:mm");
  DBCheckBox1 = Ligado<TDBCheckBox>(this, Panel1, "DBCheckBox1", ds, "EXPORTACAO", 10, 60, 100);
  DBCheckBox1->SetCaption("Exportação");
  Label_Carregamento = Rotulo(this, Panel1, "Carregamento", 120, 62);
  DBE_Carregamento =
      Ligado<TDBEdit>(this, Panel1, "DBE_Carregamento", ds, "CARREGAMENTO", 212, 58, 100);
  chk_Transbordo = Ligado<TDBCheckBox>(this, Panel1, "chk_Transbordo", ds,
                                       "POSSUI_ROMANEIO_TRANSBORDO", 330, 60, 170);
  chk_Transbordo->SetCaption("Transbordo de Carga");
  DBCheckBox2 = Ligado<TDBCheckBox>(this, Panel1, "DBCheckBox2", ds, "LIBERADO", 570, 20, 330, 30);
  DBCheckBox2->SetCaption("Liberar para o Faturamento");
  TFont grande = DBCheckBox2->Font();
  grande.Size = 12;
  grande.Style = fsBold;
  DBCheckBox2->SetFont(grande);
  for (TDBCheckBox* c : {DBCheckBox1, chk_Transbordo, DBCheckBox2}) {
    c->ValueChecked = "1";
    c->ValueUnchecked = "0";
  }
  DBCheckBox1->OnClick = [this](TObject* s) { DBCheckBox1Click(s); };
  DBCheckBox2->OnClick = [this](TObject* s) { DBCheckBox1Click(s); };
  chk_Transbordo->OnClick = [this](TObject* s) { chk_TransbordoClick(s); };
  DBDateEdit1->OnCloseUp = [this](TObject* s) { DBDateEdit1PropertiesCloseUp(s); };
  Edt_HoraSaida->OnExit = [this](TObject* s) { Edt_HoraSaidaPropertiesValidate(s); };
  Edt_HoraSaidaSimples->OnExit = [this](TObject* s) { Edt_HoraSaidaSimplesPropertiesValidate(s); };

  GB_Cancelamento = new TGroupBox(this);
  GB_Cancelamento->SetName("GB_Cancelamento");
  GB_Cancelamento->SetParent(Panel1);
  GB_Cancelamento->SetCaption("Cancelamento");
  GB_Cancelamento->SetBounds(570, 50, 410, 40);
  Rotulo(this, GB_Cancelamento, "Situação", 8, 16);
  DBT_Situacao = Ligado<TDBText>(this, GB_Cancelamento, "DBT_Situacao", ds,
                                 "DESC_SITUACAO_ROMANEIO", 66, 16, 80, 16);
  Rotulo(this, GB_Cancelamento, "Usuário", 150, 16);
  DBT_UsuarioCancelamento = Ligado<TDBText>(this, GB_Cancelamento, "DBT_UsuarioCancelamento", ds,
                                            "USUARIO_CANCELAMENTO", 200, 16, 70, 16);
  DBT_DataCancelamento = Ligado<TDBText>(this, GB_Cancelamento, "DBT_DataCancelamento", ds,
                                         "DATA_CANCELAMENTO", 272, 16, 80, 16);
  LBLMotivo = Rotulo(this, GB_Cancelamento, "Motivo do Cancelamento", 8, 0);
  LBLMotivo->SetName("LBLMotivo");
  LBLMotivo->SetBounds(250, 0, 150, 16);
  LBLMotivo->OnClick = [this](TObject*) {
    auto* v = Create<TF_VisualizaMotivoCancelamentoPedido>(this);
    try {
      v->ShowMotivo("Motivo: " + CampoTexto("MOTIVO_CANCELAMENTO"));
    } catch (...) {
      v->Free();
      throw;
    }
    v->Free();
  };
  leftRemessa_ = Label_Remessa->Left();
  leftDataRemessa_ = DBDateEdit3->Left();
  leftHoraRemessa_ = Edt_HoraSaidaSimples->Left();
  leftCancelamento_ = GB_Cancelamento->Left();
}

void TF_Romaneio_Detalhe::MontaGeral() {
  data::TDataSource* ds = DSLista(*this);
  TWinControl* p = TabSheet1;
  int y = 10;
  auto codigo = [&](const char* titulo, TDBEdit*& edit, const char* nome, const char* campo,
                    TSpeedButton*& botao, const char* nomeBotao, TDBText** texto,
                    const char* nomeTexto, const char* campoTexto) {
    Rotulo(this, p, titulo, 10, y + 3);
    edit = Ligado<TDBEdit>(this, p, nome, ds, campo, 130, y, 80);
    botao = Pesquisa(this, p, nomeBotao, 212, y);
    if (texto) *texto = Ligado<TDBText>(this, p, nomeTexto, ds, campoTexto, 240, y + 3, 330, 16);
    y += 28;
  };
  codigo("Transportadora", DBEdit2, "DBEdit2", "SEQUENCIAL_TRANSPORTADORA", B_Transportadora,
         "B_Transportadora", &DBT_Transportadora, "DBT_Transportadora",
         "RAZAO_SOCIAL_TRANSPORTADORA");
  Label_TipoOperacao = Rotulo(this, p, "Tipo Operação", 10, y + 3);
  DBLK_TipoOperacao = Ligado<TDBLookupComboBox>(this, p, "DBLK_TipoOperacao", ds,
                                                "ID_TIPO_OPERACAO_TRANSP", 130, y, 300);
  DBLK_TipoOperacao->KeyField = "ID_TIPO_OPERACAO_TRANSP";
  DBLK_TipoOperacao->ListField = "DESCRICAO";
  DBLK_TipoOperacao->SetListSource(DS_TipoOperacao);
  y += 28;
  radio_transporte =
      Ligado<TDBRadioGroup>(this, p, "radio_transporte", ds, "TIPO_TRANSPORTE", 10, y, 200, 56);
  radio_transporte->SetCaption("Transporte");
  radio_transporte->SetColumns(2);
  radio_transporte->Items()->Add("Próprio");
  radio_transporte->Items()->Add("Terceiros");
  radio_transporte->Values.Add("PR");
  radio_transporte->Values.Add("TE");
  radio_transporte->OnExit = [this](TObject* s) { radio_transporteExit(s); };
  Rotulo(this, p, "Modalidade Frete", 220, y + 3);
  DBLK_ModalidadeFrete = Ligado<TDBLookupComboBox>(this, p, "DBLK_ModalidadeFrete", ds,
                                                   "CODIGO_MODALIDADE_FRETE", 330, y, 300);
  DBLK_ModalidadeFrete->KeyField = "CODIGO_MODALIDADE_FRETE";
  DBLK_ModalidadeFrete->ListField = "DESCRICAO";
  DBLK_ModalidadeFrete->SetListSource(DS_ModalidadeFrete);
  y += 60;
  codigo("Veículo", DBEdit4, "DBEdit4", "CODIGO_VEICULO", B_Veiculo, "B_Veiculo", &DBT_Veiculo,
         "DBT_Veiculo", "VEICULO_DESCRICAO");
  Rotulo(this, p, "Placa Veículo / UF", 10, y + 3);
  DBEdit3 = Ligado<TDBEdit>(this, p, "DBEdit3", ds, "PLACA_VEICULO", 130, y, 90);
  DBLK_UF = Ligado<TDBLookupComboBox>(this, p, "DBLK_UF", ds, "UF_PLACA", 224, y, 60);
  DBLK_UF->KeyField = "UF";
  DBLK_UF->ListField = "UF";
  DBLK_UF->SetListSource(DS_Estado);
  Rotulo(this, p, "Placa 1a Carreta", 300, y + 3);
  DBE_Carreta1 = Ligado<TDBEdit>(this, p, "DBE_Carreta1", ds, "PLACA_CARRETA", 410, y, 90);
  Rotulo(this, p, "Placa 2a Carreta", 510, y + 3);
  DBE_Carreta2 = Ligado<TDBEdit>(this, p, "DBE_Carreta2", ds, "PLACA_CARRETA2", 620, y, 90);
  y += 28;
  codigo("Motorista", DBEdit5, "DBEdit5", "CODIGO_MOTORISTA", B_Motorista, "B_Motorista",
         &DBT_Motorista, "DBT_Motorista", "MOTORISTA_NOME");
  codigo("Entregador 1", DBEdit6, "DBEdit6", "CODIGO_ENTREGADOR", B_Entregador, "B_Entregador",
         &DBT_Entregador, "DBT_Entregador", "ENTREGADOR_NOME");
  codigo("Entregador 2", DBE_Entregador2, "DBE_Entregador2", "CODIGO_ENTREGADOR2", B_Entregador2,
         "B_Entregador2", &DBT_Entregador2, "DBT_Entregador2", "ENTREGADOR_NOME2");
  codigo("Setor Entrega", edt_SetorEntrega, "edt_SetorEntrega", "CODIGO_SETOR_ENTREGA",
         B_SetorEntrega, "B_SetorEntrega", &DBT_SetorEntrega, "DBT_SetorEntrega",
         "DESCRICAO_SETOR_ENTREGA");
  codigo("Romaneio Mestre", DBEdit8, "DBEdit8", "SEQUENCIAL_ROMANEIO_MESTRE", B_RomaneioMestre,
         "B_RomaneioMestre", &DBT_RomaneioMestre, "DBT_RomaneioMestre",
         "DESCRICAO_ROMANEIO_MESTRE");
  codigo("Pesagem", DBEdit13, "DBEdit13", "ID_PESAGEM", B_Pesagem, "B_Pesagem", nullptr, "", "");
  Label_PedidoCTe = Rotulo(this, p, "Pedido CT-e", 300, y - 28 + 3);
  edtPedidoCTe = Ligado<TDBEdit>(this, p, "edtPedidoCTe", ds, "ID_CTE_PEDIDO", 390, y - 28, 80);
  B_PedidoCTe = Pesquisa(this, p, "B_PedidoCTe", 472, y - 28);
  // The fiscal seal row; when the seal is not used it is hidden and everything under it moves
  // up into its place.
  Label36 = Rotulo(this, p, "Selo Fiscal", 10, y + 3);
  DBEdit14 = Ligado<TDBEdit>(this, p, "DBEdit14", ds, "SELO_FISCAL_NUMERO", 130, y, 120);
  DBEdit16 = Ligado<TDBEdit>(this, p, "DBEdit16", ds, "SELO_FISCAL_DIGITO", 254, y, 30);
  Label7 = Rotulo(this, p, "Série", 300, y + 3);
  DBEdit15 = Ligado<TDBEdit>(this, p, "DBEdit15", ds, "SELO_FISCAL_SERIE", 350, y, 60);
  y += 28;
  Label35 = Rotulo(this, p, "Lacre", 10, y + 3);
  DBEdit9 = Ligado<TDBEdit>(this, p, "DBEdit9", ds, "NUMERO_LACRE", 130, y, 200);
  Label16 = Rotulo(this, p, "Embarcação", 350, y + 3);
  DBE_Embarcacao = Ligado<TDBEdit>(this, p, "DBE_Embarcacao", ds, "EMBARCACAO", 440, y, 190);
  y += 28;
  Label5 = Rotulo(this, p, "Região Venda", 10, y + 3);
  DBEdit7 = Ligado<TDBEdit>(this, p, "DBEdit7", ds, "SEQUENCIAL_REGIAO_VENDA", 130, y, 80);
  b_regiao_venda = Pesquisa(this, p, "b_regiao_venda", 212, y);
  DBText8 = Ligado<TDBText>(this, p, "DBText8", ds, "NOME_REGIAO", 240, y + 3, 330, 16);
  y += 28;
  Label22 = Rotulo(this, p, "Observações", 10, y + 3);
  DBMemo1 = Ligado<TDBMemo>(this, p, "DBMemo1", ds, "OBSERVACOES", 130, y, 300, 60);
  Label_ObsNota = Rotulo(this, p, "Observações Nota", 440, y + 3);
  DBMemo2 = Ligado<TDBMemo>(this, p, "DBMemo2", ds, "OBSERVACAO_NOTA_GERAL", 560, y, 300, 60);
  DBMemo2->SetHint("Este texto é impresso em todas as notas fiscais do romaneio");
  DBMemo2->SetShowHint(true);
  y += 66;

  GBExpedicao = new TGroupBox(this);
  GBExpedicao->SetName("GBExpedicao");
  GBExpedicao->SetParent(p);
  GBExpedicao->SetCaption("Expedição");
  GBExpedicao->SetBounds(10, y, 860, 66);
  cxDBRGLocalExpedicao = Ligado<TDBRadioGroup>(this, GBExpedicao, "cxDBRGLocalExpedicao", ds,
                                               "LOCAL_EXPEDICAO", 8, 16, 250, 44);
  cxDBRGLocalExpedicao->SetCaption("");
  cxDBRGLocalExpedicao->SetColumns(3);
  for (auto [texto, valor] : {std::pair{"Local", "L"}, {"Armazém", "A"}, {"Ambos", "M"}}) {
    cxDBRGLocalExpedicao->Items()->Add(texto);
    cxDBRGLocalExpedicao->Values.Add(valor);
  }
  cxDBRGLocalExpedicao->OnClick = [this](TObject* s) { cxDBRGLocalExpedicaoClick(s); };
  Rotulo(this, GBExpedicao, "Armazém", 270, 26);
  DBELocalExpedicao = Ligado<TDBEdit>(this, GBExpedicao, "DBELocalExpedicao", ds,
                                      "ID_ARMAZEM_EXPORTACAO", 330, 22, 60);
  B_Armazem = Pesquisa(this, GBExpedicao, "B_Armazem", 392, 22);
  DBT_Armazem =
      Ligado<TDBText>(this, GBExpedicao, "DBT_Armazem", ds, "NOME_ARMAZEM", 420, 26, 190, 16);
  B_SalvarArquivo = Botao(this, GBExpedicao, "B_SalvarArquivo", "&Salvar Arquivo", 620, 20, 112);
  B_EnviarArquivo = Botao(this, GBExpedicao, "B_EnviarArquivo", "&Enviar Arquivo", 738, 20, 112);
  DBELocalExpedicao->OnExit = [this](TObject* s) { DBELocalExpedicaoExit(s); };
  B_SalvarArquivo->OnClick = [this](TObject* s) { B_SalvarArquivoClick(s); };
  B_EnviarArquivo->OnClick = [this](TObject* s) { B_EnviarArquivoClick(s); };

  Panel_Balancao = new TPanel(this);
  Panel_Balancao->SetName("Panel_Balancao");
  Panel_Balancao->SetParent(p);
  Panel_Balancao->SetCaption("");
  Panel_Balancao->SetBounds(640, 100, 230, 50);
  Label_PesoBruto = Rotulo(this, Panel_Balancao, "Peso Bruto", 8, 6, 210);
  Label_PesoBalancao = Rotulo(this, Panel_Balancao, "Peso Balanção", 8, 26, 210);
  Panel_Balancao->SetVisible(false);

  auto pesquisa = [](TSpeedButton* botao, TDBEdit* edit, std::function<void()> acao) {
    botao->OnClick = [edit, acao](TObject*) {
      if (edit->CanFocus()) edit->SetFocus();
      acao();
    };
    edit->OnKeyDown = [botao](TObject*, Word& Key, TShiftState) {
      if (Key == VK_F3 && botao->Enabled()) {
        Key = 0;
        botao->Click();
      }
    };
  };
  pesquisa(B_Transportadora, DBEdit2, [this] {
    Escolhe(
        "SEQUENCIAL_TRANSPORTADORA",
        PesquisaPalavra("SELECT NVL(E.NOME_FANTASIA, E.NOME) \"Nome Fantasia\","
                        " T.RAZAO_SOCIAL \"Razão Social\", T.SEQUENCIAL_TRANSPORTADORA \"Código\""
                        " FROM ZELTA_VEN.TRANSPORTADORA T, ZELTA_VEN.ENTIDADE E"
                        " WHERE E.ID_ENTIDADE = T.ID_ENTIDADE"
                        " AND UPPER(NVL(E.NOME_FANTASIA, E.NOME)) LIKE :WordSearch ORDER BY 1",
                        3),
        &TF_Romaneio_Detalhe::DBEdit2Exit);
  });
  const std::string kFuncionarios =
      "SELECT F.NOME \"Nome\", F.CODIGO_FUNCIONARIO \"Código\""
      " FROM ZELTA_RH.FUNCIONARIO F, ZELTA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = F.ID_ENTIDADE"
      " AND UPPER(F.NOME) LIKE :WordSearch ORDER BY 1";
  pesquisa(B_Motorista, DBEdit5, [this, kFuncionarios] {
    Escolhe("CODIGO_MOTORISTA", PesquisaPalavra(kFuncionarios, 2),
            &TF_Romaneio_Detalhe::DBEdit5Exit);
  });
  pesquisa(B_Entregador, DBEdit6, [this, kFuncionarios] {
    Escolhe("CODIGO_ENTREGADOR", PesquisaPalavra(kFuncionarios, 2),
            &TF_Romaneio_Detalhe::DBEdit6Exit);
  });
  pesquisa(B_Entregador2, DBE_Entregador2, [this, kFuncionarios] {
    Escolhe("CODIGO_ENTREGADOR2", PesquisaPalavra(kFuncionarios, 2),
            &TF_Romaneio_Detalhe::DBE_Entregador2Exit);
  });
  pesquisa(b_regiao_venda, DBEdit7, [this] {
    Escolhe("SEQUENCIAL_REGIAO_VENDA",
            PesquisaPalavra("SELECT SEQUENCIAL_REGIAO_VENDA \"Código Região\", DESCRICAO \"Nome\""
                            " FROM ZELTA_VEN.REGIAO_VENDA WHERE UPPER(DESCRICAO) LIKE :WordSearch"
                            " ORDER BY 2",
                            1),
            &TF_Romaneio_Detalhe::DBEdit7Exit);
  });
  pesquisa(B_SetorEntrega, edt_SetorEntrega, [this] {
    Escolhe("CODIGO_SETOR_ENTREGA",
            PesquisaPalavra("SELECT DESCRICAO \"Descrição\", CODIGO_SETOR_ENTREGA \"Código\""
                            " FROM ZELTA_VEN.SETOR_ENTREGA WHERE UPPER(DESCRICAO) LIKE :WordSearch"
                            " ORDER BY 1",
                            2),
            &TF_Romaneio_Detalhe::edt_SetorEntregaExit);
  });
  pesquisa(B_Veiculo, DBEdit4, [this] {
    if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
    Escolhe("CODIGO_VEICULO",
            F_PesquisaGlobal5->Open(
                "SELECT DISTINCT SUBSTR(E.DESCRICAO, 1, 30) \"Descrição\","
                " E.CODIGO_EQUIPAMENTO \"Código\", REPLACE(E.NUMERO_PLACA, '-', ' ') \"Placa\","
                " F.NOME \"Motorista\","
                " DECODE(E.CONDICAO_EQUIPAMENTO, 'P', 'Próprio', 'Terceiro') \"Transporte\""
                " FROM ZELTA_FRO.EQUIPAMENTO E"
                " LEFT JOIN ZELTA_VEN.PARAMETRO_EQUIPAMENTO P"
                " ON P.CODIGO_EQUIPAMENTO = E.CODIGO_EQUIPAMENTO"
                " LEFT JOIN ZELTA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = P.CODIGO_MOTORISTA"
                " WHERE E.ATIVO_INATIVO = 'A'",
                2, 1, 1, pgWordSearch, ""),
            &TF_Romaneio_Detalhe::DBEdit4Exit);
  });
  pesquisa(B_Pesagem, DBEdit13, [this] {
    data::TParams p;
    p.CreateParam(data::ftInteger, "EMPRESA")->SetValue(Campo("CODIGO_EMPRESA"));
    p.CreateParam(data::ftDate, "DIA")->SetAsDate(rtl::DateOf(DataServidor()));
    std::string sql =
        "SELECT P.PLACA \"Placa\", P.UF_PLACA \"UF\", P.ID_PESAGEM \"Pesagem\","
        " P.DATA_TARA \"Data Pesagem Tara\", P.OBSERVACAO \"Observação\""
        " FROM ZELTA_PEC.PESAGEM P"
        " JOIN ZELTA_PEC.CATEGORIA_PESAGEM C ON C.ID_CATEGORIA_PESAGEM = P.ID_CATEGORIA_PESAGEM"
        " WHERE P.CODIGO_EMPRESA = :EMPRESA AND NVL(P.CANCELADO, 0) = 0 AND P.TARA > 0"
        " AND TRUNC(P.DATA_CRIACAO) BETWEEN :DIA - 7 AND :DIA";
    const std::string veiculo = rtl::Trim(DBEdit4->Text());
    if (!veiculo.empty() && veiculo != "0") {
      sql += " AND P.PLACA = :PLACA";
      p.CreateParam(data::ftString, "PLACA")->SetValue(Campo("PLACA_VEICULO"));
      if (!CampoTexto("UF_PLACA").empty()) {
        sql += " AND P.UF_PLACA = :UF";
        p.CreateParam(data::ftString, "UF")->SetValue(Campo("UF_PLACA"));
      }
    }
    sql += " ORDER BY P.ID_PESAGEM DESC";
    if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
    Escolhe("ID_PESAGEM", F_PesquisaGlobal5->Open(sql, p, 3, 1, 1, pgWordSearch, ""),
            &TF_Romaneio_Detalhe::DBEdit13Exit);
  });
  pesquisa(B_PedidoCTe, edtPedidoCTe, [this] {
    data::TParams p;
    p.CreateParam(data::ftInteger, "EMPRESA")->SetValue(Campo("CODIGO_EMPRESA"));
    p.CreateParam(data::ftInteger, "TRANSPORTADORA")->SetValue(Campo("SEQUENCIAL_TRANSPORTADORA"));
    if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
    rtl::Variant v = F_PesquisaGlobal5->Open(
        "SELECT C.ID_CTE_PEDIDO \"Pedido\", C.DATA_EMISSAO \"Data Emissao\","
        " R.NOME \"Emitente\", ZELTA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE(C.ID_CTE_PEDIDO)"
        " \"Saldo Pedido\" FROM ZELTA_FIS.CTE_PEDIDO C"
        " LEFT JOIN ZELTA_VEN.ENTIDADE R ON R.ID_ENTIDADE = C.ID_REMETENTE"
        " WHERE C.CODIGO_EMPRESA = :EMPRESA AND C.SITUACAO IN ('P', 'A')"
        " AND ZELTA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE(C.ID_CTE_PEDIDO) > 0"
        " AND C.ID_ENTIDADE_EMITENTE = (SELECT T.ID_ENTIDADE FROM ZELTA_VEN.TRANSPORTADORA T"
        " WHERE T.SEQUENCIAL_TRANSPORTADORA = :TRANSPORTADORA)"
        " ORDER BY C.ID_CTE_PEDIDO",
        p, 1, 2, 1, pgWordSearch, "");
    // A cancelled search of the CT-e order leaves none.
    if (v.IsNull()) {
      Estado("ID_CTE_PEDIDO", rtl::Variant());
      return;
    }
    Escolhe("ID_CTE_PEDIDO", v, &TF_Romaneio_Detalhe::edtPedidoCTeExit);
  });
  // The masters the exit check accepts, of the day of "Data" (the server's without one).
  pesquisa(B_RomaneioMestre, DBEdit8, [this] {
    data::TParams p;
    p.CreateParam(data::ftInteger, "EMPRESA")->SetValue(Lista()->EmpresaEscolhida());
    const rtl::Variant dia = Campo("DATA");
    p.CreateParam(data::ftDate, "DIA")
        ->SetAsDate(rtl::DateOf(dia.IsNull() ? DataServidor() : dia.AsDateTime()));
    p.CreateParam(data::ftInteger, "ROMANEIO")->SetValue(Campo("SEQUENCIAL_ROMANEIO"));
    if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
    Escolhe("SEQUENCIAL_ROMANEIO_MESTRE",
            F_PesquisaGlobal5->Open(kSqlPesquisaRomaneioMestre, p, 1, 2, 1, pgWordSearch, ""),
            &TF_Romaneio_Detalhe::DBEdit8Exit);
  });
  pesquisa(B_Armazem, DBELocalExpedicao, [this] {
    if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
    Escolhe("ID_ARMAZEM_EXPORTACAO",
            F_PesquisaGlobal5->Open("SELECT NOME \"Nome\", ID_ARMAZEM_EXPORTACAO \"Código\""
                                    " FROM ZELTA_VEN.ARMAZEM_EXPORTACAO",
                                    2, 1, 1, pgWordSearch, ""),
            &TF_Romaneio_Detalhe::DBELocalExpedicaoExit);
  });
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
  DBEdit5->OnExit = [this](TObject* s) { DBEdit5Exit(s); };
  DBEdit6->OnExit = [this](TObject* s) { DBEdit6Exit(s); };
  DBE_Entregador2->OnExit = [this](TObject* s) { DBE_Entregador2Exit(s); };
  DBEdit7->OnExit = [this](TObject* s) { DBEdit7Exit(s); };
  edt_SetorEntrega->OnExit = [this](TObject* s) { edt_SetorEntregaExit(s); };
  DBEdit13->OnExit = [this](TObject* s) { DBEdit13Exit(s); };
  edtPedidoCTe->OnExit = [this](TObject* s) { edtPedidoCTeExit(s); };
  DBEdit8->OnExit = [this](TObject* s) { DBEdit8Exit(s); };
}

void TF_Romaneio_Detalhe::MontaTransbordo() {
  Q_RomaneioTransbordo = Own<data::TQuery>(this, "Q_RomaneioTransbordo", "TQuery", &Database1());
  Q_RomaneioTransbordo->SetSQLText(
      "SELECT R.SEQUENCIAL_ROMANEIO, R.CODIGO_EMPRESA, R.SEQUENCIAL_REGIAO_VENDA,\n"
      "       R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_TRANSPORTADORA, R.DATA, R.DATA_SAIDA,\n"
      "       R.PLACA_VEICULO, R.UF_PLACA, R.CODIGO_VEICULO, R.CODIGO_MOTORISTA,\n"
      "       R.CODIGO_ENTREGADOR, R.CODIGO_ENTREGADOR2, NVL(R.TRANSBORDO_CARGA, 0)\n"
      "       TRANSBORDO_CARGA, R.FRETE, R.TIPO_TRANSPORTE, R.EXPEDIDO, R.LIBERADO,\n"
      "       R.OBSERVACOES, R.OBSERVACAO_NOTA_GERAL, T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,\n"
      "       M.NOME MOTORISTA_NOME, E1.NOME ENTREGADOR_NOME, E2.NOME ENTREGADOR_NOME2,\n"
      "       SUBSTR(ZELTA_FRO.DESCRICAO_EQUIPAMENTO(R.CODIGO_VEICULO), 1, 100)\n"
      "         VEICULO_DESCRICAO\n"
      "  FROM ZELTA_VEN.ROMANEIO R\n"
      "  LEFT JOIN ZELTA_VEN.TRANSPORTADORA T\n"
      "    ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
      "  LEFT JOIN ZELTA_RH.FUNCIONARIO M ON M.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
      "  LEFT JOIN ZELTA_RH.FUNCIONARIO E1 ON E1.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR\n"
      "  LEFT JOIN ZELTA_RH.FUNCIONARIO E2 ON E2.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR2\n"
      " WHERE R.SEQUENCIAL_ROMANEIO > 0 AND R.SEQUENCIAL_ROMANEIO_MESTRE = :SEQUENCIAL_ROMANEIO\n"
      "   AND NVL(R.TRANSBORDO_CARGA, 0) = 1\n"
      " ORDER BY R.SEQUENCIAL_ROMANEIO DESC");
  Q_RomaneioTransbordo->ParamByName("SEQUENCIAL_ROMANEIO")->SetDataType(data::ftInteger);
  U_RomaneioTransbordo = Own<data::TUpdateSQL>(this, "U_RomaneioTransbordo", "TUpdateSQL");
  U_RomaneioTransbordo->SetInsertSQL(rtl::TStringList{
      "INSERT INTO ZELTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA,",
      " SEQUENCIAL_TRANSPORTADORA, DATA, DATA_SAIDA, PLACA_VEICULO, UF_PLACA, CODIGO_VEICULO,",
      " CODIGO_MOTORISTA, SEQUENCIAL_REGIAO_VENDA, CODIGO_ENTREGADOR, CODIGO_ENTREGADOR2,",
      " SEQUENCIAL_ROMANEIO_MESTRE, TRANSBORDO_CARGA, FRETE, TIPO_TRANSPORTE, EXPEDIDO, LIBERADO,",
      " OBSERVACOES, OBSERVACAO_NOTA_GERAL)",
      "VALUES (:SEQUENCIAL_ROMANEIO, :CODIGO_EMPRESA, :SEQUENCIAL_TRANSPORTADORA, :DATA,",
      " :DATA_SAIDA, :PLACA_VEICULO, :UF_PLACA, :CODIGO_VEICULO, :CODIGO_MOTORISTA,",
      " :SEQUENCIAL_REGIAO_VENDA, :CODIGO_ENTREGADOR, :CODIGO_ENTREGADOR2,",
      " :SEQUENCIAL_ROMANEIO_MESTRE, :TRANSBORDO_CARGA, :FRETE, :TIPO_TRANSPORTE, :EXPEDIDO,",
      " :LIBERADO, :OBSERVACOES, :OBSERVACAO_NOTA_GERAL)"});
  U_RomaneioTransbordo->SetModifySQL(rtl::TStringList{
      "UPDATE ZELTA_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA,",
      " PLACA_VEICULO = :PLACA_VEICULO, UF_PLACA = :UF_PLACA, CODIGO_VEICULO = :CODIGO_VEICULO,",
      " CODIGO_MOTORISTA = :CODIGO_MOTORISTA, CODIGO_ENTREGADOR = :CODIGO_ENTREGADOR,",
      " CODIGO_ENTREGADOR2 = :CODIGO_ENTREGADOR2, OBSERVACOES = :OBSERVACOES,",
      " OBSERVACAO_NOTA_GERAL = :OBSERVACAO_NOTA_GERAL",
      " WHERE SEQUENCIAL_ROMANEIO = :OLD_SEQUENCIAL_ROMANEIO"});
  // A child that holds orders stays: its orders would be left on a manifest that is gone.
  U_RomaneioTransbordo->SetDeleteSQL(rtl::TStringList{
      "DELETE FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :OLD_SEQUENCIAL_ROMANEIO",
      "   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.PEDIDO P",
      "                    WHERE P.SEQUENCIAL_ROMANEIO = :OLD_SEQUENCIAL_ROMANEIO)"});
  Q_RomaneioTransbordo->AfterInsert = [this](data::TDataSet& d) {
    Q_RomaneioTransbordoAfterInsert(d);
  };
  Q_RomaneioTransbordo->BeforePost = [this](data::TDataSet& d) {
    Q_RomaneioTransbordoBeforePost(d);
  };
  Q_RomaneioTransbordo->AfterPost = [this](data::TDataSet& d) { Q_RomaneioTransbordoAfterPost(d); };
  Q_RomaneioTransbordo->SetCachedUpdates(true);
  Q_RomaneioTransbordo->SetUpdateObject(U_RomaneioTransbordo);
  DS_RomaneioTransbordo = Own<data::TDataSource>(this, "DS_RomaneioTransbordo", "TDataSource");
  DS_RomaneioTransbordo->SetDataSet(Q_RomaneioTransbordo);
  grdTransbordoDBTableView1 = new TcxGridDBTableView(this);
  grdTransbordoDBTableView1->SetName("grdTransbordoDBTableView1");
  grdTransbordoDBTableView1->SetDataSource(DS_RomaneioTransbordo);
  grdTransbordoDBTableView1->Editing = false;
  TcxGridDBTableView* v = grdTransbordoDBTableView1;
  Coluna(v, "SEQUENCIAL_ROMANEIO", "Romaneio");
  Coluna(v, "SEQUENCIAL_TRANSPORTADORA", "Transportadora");
  Coluna(v, "RAZAO_SOCIAL_TRANSPORTADORA", "Razão Social Transportadora");
  Coluna(v, "CODIGO_VEICULO", "Veículo");
  Coluna(v, "VEICULO_DESCRICAO", "Descrição Veículo");
  Coluna(v, "PLACA_VEICULO", "Placa");
  Coluna(v, "CODIGO_MOTORISTA", "Motorista");
  Coluna(v, "MOTORISTA_NOME", "Nome Motorista");
  Coluna(v, "CODIGO_ENTREGADOR", "Entregador");
  Coluna(v, "ENTREGADOR_NOME", "Nome Entregador");
  grdTransbordo = new TcxGrid(this);
  grdTransbordo->SetName("grdTransbordo");
  grdTransbordo->SetParent(tsTransbordo);
  grdTransbordo->SetBounds(8, 8, 780, 440);
  grdTransbordo->SetActiveView(v);
  b_incluitransbordo =
      Botao(this, tsTransbordo, "b_incluitransbordo", "Inclui Romaneio Transbordo", 796, 8, 190);
  b_excluitransbordo =
      Botao(this, tsTransbordo, "b_excluitransbordo", "Exclui Romaneio Transbordo", 796, 40, 190);
  b_alteratransbordo =
      Botao(this, tsTransbordo, "b_alteratransbordo", "Altera Romaneio Transbordo", 796, 72, 190);
  b_excluitransbordo->OnClick = [this](TObject* s) { b_excluitransbordoClick(s); };
  b_incluitransbordo->OnClick = [this](TObject* s) { b_incluitransbordoClick(s); };
  b_alteratransbordo->OnClick = [this](TObject* s) { b_alteratransbordoClick(s); };
  F_Romaneio_Detalhe_Transbordo = vcl::Create<TF_Romaneio_Detalhe_Transbordo>(this);
}

void TF_Romaneio_Detalhe::MontaCarga() {
  Q_Pedido = Own<data::TQuery>(this, "Q_Pedido", "TQuery", &Database1());
  // The expedition place is written after each post (Q_PedidoAfterPost); the removal marks
  // stay in the cache.
  Q_Pedido->SetCachedUpdates(true);
  Q_Pedido->AfterPost = [this](data::TDataSet& d) { Q_PedidoAfterPost(d); };
  DS_Pedido = Own<data::TDataSource>(this, "DS_Pedido", "TDataSource");
  DS_Pedido->SetDataSet(Q_Pedido);
  grdCargaDBTableView1 = new TcxGridDBTableView(this);
  grdCargaDBTableView1->SetName("grdCargaDBTableView1");
  grdCargaDBTableView1->SetDataSource(DS_Pedido);
  TcxGridDBTableView* v = grdCargaDBTableView1;
  grdCargaDBTableViewMarcarPedido = Coluna(v, "MARCAR", "Remover", 60);
  grdCargaDBTableViewMarcarPedido->CheckBox = true;
  grdCargaDBTableViewMarcarPedido->Editing = true;
  grdCargaDBTableViewLocalExpedicao = Coluna(v, "DESCRICAO_LOCAL", "Expedir", 70);
  grdCargaDBTableViewOrdem = Coluna(v, "ORDEM_CARREGAMENTO", "Ordem Embarque", 100);
  Coluna(v, "SEQUENCIAL_ROMANEIO", "Romaneio", 70);
  Coluna(v, "NUMERO_PEDIDO", "Pedido", 70);
  Coluna(v, "DESCRICAO_REENTREGA", "Reentrega", 70);
  Coluna(v, "CGC", "CNPJ", 120);
  Coluna(v, "NOME_FANTAZIA", "Fantasia", 140);
  Coluna(v, "RAZAO_SOCIAL", "Cliente", 180);
  Coluna(v, "VALOR_PEDIDO", "Valor Total", 90)->Alignment = taRightJustify;
  Coluna(v, "CODIGO_REPRESENTANTE", "Agente", 60);
  Coluna(v, "DESCRICAO_SETOR_ENTREGA", "Setor Entrega", 120);
  Coluna(v, "HORARIO_RECEBIMENTO", "Horário Recebimento", 120);
  Coluna(v, "CIDADE", "Cidade", 120);
  Coluna(v, "REENTREGA_PEDIDO", "REENTREGA_PEDIDO")->SetVisible(false);
  v->OnCustomDrawCell = [this](TcxGridDBTableView*, TcxGridDBColumn*, bool selecionada,
                               TCellStyle& st) {
    if (selecionada) {
      st.FontColor = clWhite;
      st.Color = RGB(10, 36, 106);
      return;
    }
    data::TField* f = Q_Pedido->FindField("REENTREGA_PEDIDO");
    st.FontColor = f && !f->IsNull() && f->AsInteger() >= 1 ? clRed : clBlack;
  };
  grdCarga = new TcxGrid(this);
  grdCarga->SetName("grdCarga");
  grdCarga->SetParent(tsCarga);
  grdCarga->SetBounds(8, 8, 720, 360);
  grdCarga->SetActiveView(v);
  int y = 8;
  auto botao = [&](TButton*& b, const char* nome, const char* texto) {
    b = Botao(this, tsCarga, nome, texto, 736, y, 264);
    y += 32;
  };
  botao(B_MontagemCarga, "B_MontagemCarga", "Montagem");
  botao(B_DetalhesCarga, "B_DetalhesCarga", "Detalhes do Pedido");
  botao(B_RemoverPedido, "B_RemoverPedido", "Remover Pedido do Romaneio");
  botao(B_AdiantarOrdemCarregamento, "B_AdiantarOrdemCarregamento",
        "Adianta Ordem de Carregamento do Pedido");
  botao(B_RetardarOrdemCarregamento, "B_RetardarOrdemCarregamento",
        "Retarda Ordem de Carregamento do Pedido");
  // The order consulted on a hidden order list: nothing of it can change from here.
  B_DetalhesCarga->OnClick = [this](TObject*) {
    if (!Q_Pedido->Active() || Q_Pedido->IsEmpty()) {
      MessageDlg("Não existem pedidos para serem visualizados!", mtInformation, {mbOK});
      rtl::Abort();
    }
    if (CampoTexto("SITUACAO") == "C") {
      MessageDlg(kCancelado, mtError, {mbOK});
      rtl::Abort();
    }
    data::TField* regiao = Q_Pedido->FindField("SQ_REGIAO_VENDA_PEDIDO");
    const rtl::Variant empresa = Lista()->EmpresaEscolhida();
    pedidos::ConsultaPedido(this, empresa.IsNull() ? 0 : empresa.AsInteger(),
                            Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(),
                            Q_Pedido->FieldByName("DATA_EMISSAO")->AsDateTime(),
                            regiao && !regiao->IsNull() ? regiao->AsFloat() : 0);
  };
  B_MontagemCarga->OnClick = [this](TObject* s) { B_MontagemCargaClick(s); };
  B_RemoverPedido->OnClick = [this](TObject* s) { B_RemoverPedidoClick(s); };
  B_AdiantarOrdemCarregamento->OnClick = [this](TObject* s) {
    B_AdiantarOrdemCarregamentoClick(s);
  };
  B_RetardarOrdemCarregamento->OnClick = [this](TObject* s) {
    B_RetardarOrdemCarregamentoClick(s);
  };
  b_SelecionarTodos = Botao(this, tsCarga, "b_SelecionarTodos", "Marcar Todos", 8, 374, 120);
  b_DesmarcarTodos = Botao(this, tsCarga, "b_DesmarcarTodos", "Desmarcar Todos", 134, 374, 120);
  b_InverterSelecao = Botao(this, tsCarga, "b_InverterSelecao", "Inverter Seleção", 260, 374, 120);
  b_SelecionarTodos->OnClick = [this](TObject*) { MarcaPedidos(1); };
  b_DesmarcarTodos->OnClick = [this](TObject*) { MarcaPedidos(0); };
  b_InverterSelecao->OnClick = [this](TObject*) { InverteMarcacaoPedidos(); };
  Label_Legenda = Rotulo(this, tsCarga, "■ Romaneio removido para Reentrega", 400, 380, 260);
  TFont vermelho = Label_Legenda->Font();
  vermelho.Color = clRed;
  Label_Legenda->SetFont(vermelho);
  auto resumo = [&](TLabel*& l, int x, int y2) { l = Rotulo(this, tsCarga, "", x, y2, 250); };
  resumo(Label_Bruto, 8, 410);
  resumo(Label_Capacidade, 270, 410);
  resumo(Label_Disponivel, 530, 410);
  resumo(Label_Volume, 8, 430);
  resumo(Label_CapacidadeM3, 270, 430);
  resumo(Label_DisponivelM3, 530, 430);
  resumo(Label_Liquido, 8, 450);
  resumo(Label_Quantidade, 270, 450);
  resumo(Label_Valor, 530, 450);
}

void TF_Romaneio_Detalhe::MontaCertificado() {
  Q_Certificado = Own<data::TQuery>(this, "Q_Certificado", "TQuery", &Database1());
  Q_Certificado->SetSQLText(
      "SELECT ID_ROMANEIO_CERTIFICADO, SEQUENCIAL_ROMANEIO, CERTIFICADO_SANITARIO_NACIONAL\n"
      "  FROM ZELTA_VEN.ROMANEIO_CERTIFICADO WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      " ORDER BY ID_ROMANEIO_CERTIFICADO");
  Q_Certificado->ParamByName("SEQUENCIAL_ROMANEIO")->SetDataType(data::ftInteger);
  U_Certificado = Own<data::TUpdateSQL>(this, "U_Certificado", "TUpdateSQL");
  U_Certificado->SetInsertSQL(rtl::TStringList{
      "INSERT INTO ZELTA_VEN.ROMANEIO_CERTIFICADO (ID_ROMANEIO_CERTIFICADO, SEQUENCIAL_ROMANEIO,",
      " CERTIFICADO_SANITARIO_NACIONAL) VALUES (:ID_ROMANEIO_CERTIFICADO, :SEQUENCIAL_ROMANEIO,",
      " :CERTIFICADO_SANITARIO_NACIONAL)"});
  U_Certificado->SetModifySQL(
      rtl::TStringList{"UPDATE ZELTA_VEN.ROMANEIO_CERTIFICADO",
                       "   SET CERTIFICADO_SANITARIO_NACIONAL = :CERTIFICADO_SANITARIO_NACIONAL",
                       " WHERE ID_ROMANEIO_CERTIFICADO = :OLD_ID_ROMANEIO_CERTIFICADO"});
  U_Certificado->SetDeleteSQL(
      rtl::TStringList{"DELETE FROM ZELTA_VEN.ROMANEIO_CERTIFICADO",
                       " WHERE ID_ROMANEIO_CERTIFICADO = :OLD_ID_ROMANEIO_CERTIFICADO",
                       "   AND SEQUENCIAL_ROMANEIO = :OLD_SEQUENCIAL_ROMANEIO"});
  Q_Certificado->SetCachedUpdates(true);
  Q_Certificado->SetUpdateObject(U_Certificado);
  Q_Certificado->AfterInsert = [this](data::TDataSet& d) { Q_CertificadoAfterInsert(d); };
  Q_Certificado->BeforePost = [this](data::TDataSet& d) { Q_CertificadoBeforePost(d); };
  Q_Certificado->AfterPost = [this](data::TDataSet& d) { Q_CertificadoAfterPost(d); };
  DS_Certificado = Own<data::TDataSource>(this, "DS_Certificado", "TDataSource");
  DS_Certificado->SetDataSet(Q_Certificado);
  DBGrid2DBTableView1 = new TcxGridDBTableView(this);
  DBGrid2DBTableView1->SetName("DBGrid2DBTableView1");
  DBGrid2DBTableView1->SetDataSource(DS_Certificado);
  Coluna(DBGrid2DBTableView1, "CERTIFICADO_SANITARIO_NACIONAL", "CSN", 200)->Editing = true;
  DBGrid2 = new TcxGrid(this);
  DBGrid2->SetName("DBGrid2");
  DBGrid2->SetParent(tsCertificado);
  DBGrid2->SetBounds(8, 8, 300, 300);
  DBGrid2->SetActiveView(DBGrid2DBTableView1);
  btn_Adiciona = Botao(this, tsCertificado, "btn_Adiciona", "Adiciona", 316, 8, 100);
  btn_excluir = Botao(this, tsCertificado, "btn_excluir", "Exclui", 316, 40, 100);
  DBGrid2->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBGrid2KeyDown(s, k, sh); };
  btn_Adiciona->OnClick = [this](TObject* s) { btn_AdicionaClick(s); };
  btn_excluir->OnClick = [this](TObject* s) { btn_excluirClick(s); };
}

void TF_Romaneio_Detalhe::MontaMonitoramento() {
  data::TDataSource* ds = DSLista(*this);
  TWinControl* p = tsMonitoramento;
  Rotulo(this, p, "Status", 10, 14);
  DBT_StatusMonitoramento = Ligado<TDBText>(this, p, "DBT_StatusMonitoramento", ds,
                                            "SITUACAO_INTEGRACAO", 160, 14, 300, 16);
  TFont negrito = DBT_StatusMonitoramento->Font();
  negrito.Style = fsBold;
  DBT_StatusMonitoramento->SetFont(negrito);
  Rotulo(this, p, "Data Envio", 10, 40);
  DBT_DataEnvioMonitoramento = Ligado<TDBText>(this, p, "DBT_DataEnvioMonitoramento", ds,
                                               "DATA_ENVIO_MONITORAMENTO", 160, 40, 140, 16);
  Rotulo(this, p, "Usuário Envio", 310, 40);
  DBT_UsuarioEnvioMonitoramento = Ligado<TDBText>(this, p, "DBT_UsuarioEnvioMonitoramento", ds,
                                                  "USUARIO_ENVIO_MONITORAMENTO", 470, 40, 130, 16);
  Rotulo(this, p, "Data Cancelamento", 10, 66);
  DBT_DataCancelamentoMonitoramento = Ligado<TDBText>(
      this, p, "DBT_DataCancelamentoMonitoramento", ds, "DATA_CANCELAMENTO_MONI", 160, 66, 140, 16);
  Rotulo(this, p, "Usuário Cancelamento", 310, 66);
  DBT_UsuarioCancelamentoMonitoramento =
      Ligado<TDBText>(this, p, "DBT_UsuarioCancelamentoMonitoramento", ds,
                      "USUARIO_CANCELAMENTO_MONI", 470, 66, 130, 16);
  Rotulo(this, p, "Protocolo", 10, 95);
  DBE_ProtocoloMonitoramento = Ligado<TDBEdit>(this, p, "DBE_ProtocoloMonitoramento", ds,
                                               "PROTOCOLO_ENVIO_MONI", 160, 92, 120);
  btnEnvia = Botao(this, p, "btnEnvia", "Enviar", 620, 10, 130);
  btnMarcarEnviado = Botao(this, p, "btnMarcarEnviado", "Marcar Enviado", 620, 42, 130);
  btnCancelar = Botao(this, p, "btnCancelar", "Cancelar", 620, 74, 130);
  GB_ExportarXML = new TGroupBox(this);
  GB_ExportarXML->SetName("GB_ExportarXML");
  GB_ExportarXML->SetParent(p);
  GB_ExportarXML->SetCaption("Exportar XML");
  GB_ExportarXML->SetBounds(770, 4, 150, 96);
  btnExportarXMLEnvio = Botao(this, GB_ExportarXML, "btnExportarXMLEnvio", "Envio", 10, 24, 130);
  btnExportarXMLRetorno =
      Botao(this, GB_ExportarXML, "btnExportarXMLRetorno", "Retorno", 10, 58, 130);
  Rotulo(this, p, "Progresso", 10, 126);
  RE_LogMonitoramento = new TRichEdit(this);
  RE_LogMonitoramento->SetName("RE_LogMonitoramento");
  RE_LogMonitoramento->SetParent(p);
  RE_LogMonitoramento->SetBounds(10, 144, 980, 380);
  RE_LogMonitoramento->SetReadOnly(true);
  btnEnvia->OnClick = [this](TObject* s) { btnEnviaClick(s); };
  btnMarcarEnviado->OnClick = [this](TObject* s) { btnMarcarEnviadoClick(s); };
  btnCancelar->OnClick = [this](TObject* s) { btnCancelarClick(s); };
  btnExportarXMLEnvio->OnClick = [this](TObject* s) { btnExportarXMLEnvioClick(s); };
  btnExportarXMLRetorno->OnClick = [this](TObject* s) { btnExportarXMLRetornoClick(s); };

  SaveDialog1 = Create<TSaveDialog>(this);
  SaveDialog1->SetName("SaveDialog1");
  TimerProgresso = Create<TTimer>(this);
  TimerProgresso->SetName("TimerProgresso");
  TimerProgresso->SetEnabled(false);
  TimerProgresso->SetInterval(1000);
  TimerProgresso->OnTimer = [this](TObject* s) { TimerProgressoTimer(s); };
}

void TF_Romaneio_Detalhe::MontaSafeTrace() {
  Q_SafeTrace = Own<data::TQuery>(this, "Q_SafeTrace", "TQuery", &Database1());
  Q_SafeTrace->SetSQLText(kSqlSituacaoSafeTrace);
  DS_SafeTrace = Own<data::TDataSource>(this, "DS_SafeTrace", "TDataSource");
  DS_SafeTrace->SetDataSet(Q_SafeTrace);
  TWinControl* p = tsSafeTrace;
  Rotulo(this, p, "Situação", 10, 14);
  DBT_SituacaoSafeTrace = Ligado<TDBText>(this, p, "DBT_SituacaoSafeTrace", DS_SafeTrace,
                                          "DESCRICAO_SITUACAO", 160, 14, 200, 16);
  TFont negrito = DBT_SituacaoSafeTrace->Font();
  negrito.Style = fsBold;
  DBT_SituacaoSafeTrace->SetFont(negrito);
  Rotulo(this, p, "Data geração XML", 10, 40);
  DBT_DataGeracaoSafeTrace = Ligado<TDBText>(this, p, "DBT_DataGeracaoSafeTrace", DS_SafeTrace,
                                             "DATA_GERACAO", 160, 40, 140, 16);
  Rotulo(this, p, "Usuário geração XML", 310, 40);
  DBT_UsuarioGeracaoSafeTrace = Ligado<TDBText>(this, p, "DBT_UsuarioGeracaoSafeTrace",
                                                DS_SafeTrace, "USUARIO_GERACAO", 470, 40, 130, 16);
  Rotulo(this, p, "Data envio XML", 10, 66);
  DBT_DataEnvioSafeTrace = Ligado<TDBText>(this, p, "DBT_DataEnvioSafeTrace", DS_SafeTrace,
                                           "DATA_ENVIO", 160, 66, 140, 16);
  Rotulo(this, p, "Usuário envio XML", 310, 66);
  DBT_UsuarioEnvioSafeTrace = Ligado<TDBText>(this, p, "DBT_UsuarioEnvioSafeTrace", DS_SafeTrace,
                                              "USUARIO_ENVIO", 470, 66, 130, 16);
  btnRegrarXMLSafeTrace = Botao(this, p, "btnRegrarXMLSafeTrace", "Regerar XML", 620, 10, 130);
  btnEnviarXMLSafeTrace = Botao(this, p, "btnEnviarXMLSafeTrace", "Enviar XML", 620, 42, 130);
  btnExportarXMLSafeTrace = Botao(this, p, "btnExportarXMLSafeTrace", "Exportar XML", 770, 10, 130);
  btnMarcarEnviadoSafeTrace =
      Botao(this, p, "btnMarcarEnviadoSafeTrace", "Marcar Enviado", 770, 42, 130);
  Rotulo(this, p, "Progresso", 10, 126);
  RE_LogSafeTrace = new TRichEdit(this);
  RE_LogSafeTrace->SetName("RE_LogSafeTrace");
  RE_LogSafeTrace->SetParent(p);
  RE_LogSafeTrace->SetBounds(10, 144, 980, 380);
  RE_LogSafeTrace->SetReadOnly(true);
  btnRegrarXMLSafeTrace->OnClick = [this](TObject* s) { btnRegrarXMLSafeTraceClick(s); };
  btnEnviarXMLSafeTrace->OnClick = [this](TObject* s) { btnEnviarXMLSafeTraceClick(s); };
  btnExportarXMLSafeTrace->OnClick = [this](TObject* s) { btnExportarXMLSafeTraceClick(s); };
  btnMarcarEnviadoSafeTrace->OnClick = [this](TObject* s) { btnMarcarEnviadoSafeTraceClick(s); };
}

// ------------------------------------------------------------------ row access

rtl::Variant TF_Romaneio_Detalhe::Campo(const char* campo) const {
  data::TField* f = MainTable ? MainTable->FindField(campo) : nullptr;
  return f ? f->Value() : rtl::Variant();
}

std::string TF_Romaneio_Detalhe::CampoTexto(const char* campo) const {
  rtl::Variant v = Campo(campo);
  return v.IsNull() ? std::string() : v.AsString();
}

void TF_Romaneio_Detalhe::Estado(const char* campo, const rtl::Variant& valor) {
  MainTable->FieldByName(campo)->SetValue(valor);
}

// ------------------------------------------------------------------ show

void TF_Romaneio_Detalhe::recuperarTopComponentes() {
  movidos_ = {Label35,  Label36,  Label7,   Label16,     Label5,         Label22,
              DBEdit14, DBEdit16, DBEdit15, DBEdit9,     DBEdit7,        b_regiao_venda,
              DBText8,  DBMemo1,  DBMemo2,  GBExpedicao, DBE_Embarcacao, Label_ObsNota};
  for (size_t i = 0; i < movidos_.size(); ++i) topos_[i] = movidos_[i]->Top();
}

void TF_Romaneio_Detalhe::restaurarTopComponentes() {
  for (size_t i = 0; i < movidos_.size(); ++i) movidos_[i]->SetTop(topos_[i]);
}

void TF_Romaneio_Detalhe::FormShow(TObject* Sender) {
  TF_Romaneio* lista = Lista();
  const std::int64_t romaneio = Campo("SEQUENCIAL_ROMANEIO").AsInteger();
  const rtl::Variant empresa = lista->EmpresaEscolhida();
  // 1, 2, 3
  Q_Certificado->Close();
  Q_Certificado->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(romaneio);
  Q_Certificado->Open();
  rtl::Variant ordem = LeConfiguracao("ORDEM_CARREGAMENTO_ROMANEIO");
  v_ordem_carregamento_romaneio = ordem.IsNull() ? 0 : ordem.AsFloat();
  FirstTabField = DBDateEdit1;
  AtualizaTipoOperacaoTransportadora();
  // 4
  TF_DetailGrid2::FormShow(Sender);
  // 5
  if (MainTable->State() == data::dsInsert) {
    Estado("DATA", DataServidor());
    Estado("DATA_SAIDA", DataServidor());
    rtl::Variant padrao =
        BuscaValor("ZELTA_VEN.PARAMETROS", "SEQUENCIAL_TRANSPORTADORA", "CODIGO_EMPRESA", empresa);
    Estado("SEQUENCIAL_TRANSPORTADORA", padrao.IsNull() ? rtl::Variant(0LL) : padrao);
  }
  // 6
  MostraTransportadora(false);
  // 7
  const bool faturado = CampoTexto("SEQUENCIAL_NOTA_SAIDA") == "1";
  for (TDBDateEdit* d : {DBDateEdit1, DBDateEdit2, DBDateEdit3}) d->SetReadOnly(faturado);
  DBCheckBox1->SetReadOnly(faturado);
  grdCargaDBTableView1->Editing = !faturado;
  B_Novo->SetEnabled(!faturado);
  // 8
  const bool semPesagem = Campo("ID_PESAGEM").IsNull();
  DBEdit3->SetEnabled(semPesagem);
  DBLK_UF->SetEnabled(semPesagem);
  // 9, 10
  AbreTransbordo();
  RecarregaPedidos();
  ComparaBalancao();
  // 11
  if (lista->flag == 1) {
    auto p = BuscaValores("ZELTA_VEN.PARAMETROS", "FRETE_PADRAO", "CODIGO_EMPRESA", empresa);
    rtl::Variant frete = p ? Lido(p.get(), "FRETE_PADRAO") : rtl::Variant();
    bool semLinha = !p;
    Estado("FRETE", (semLinha || (!frete.IsNull() && frete.AsString() == "C")) ? "E" : "D");
  }
  // 12
  DBCheckBox1Click(DBCheckBox1);
  // 13: the release box
  auto empresaLinha = [&](const char* campo) {
    data::TQuery* q = lista->Q_Empresa;
    return q->Active() && q->Locate("CODIGO_EMPRESA", empresa) ? q->FieldByName(campo)->Value()
                                                               : rtl::Variant();
  };
  const rtl::Variant ramoV = empresaLinha("RAMO_ATIVIDADE");
  const std::string ramo = ramoV.IsNull() ? "" : ramoV.AsString();
  rtl::Variant liberacao = LeConfiguracao("Utiliza_liberacao_romaneio");
  const bool caixa = !liberacao.IsNull() && liberacao.AsFloat() == 1;
  DBCheckBox2->SetVisible(caixa);
  if (caixa) {
    if (ramo == "FRIG") {
      DBCheckBox2->SetCaption("Liberar para a Expedição");
      DBCheckBox2->SetDataField("EXPEDIDO");
      Estado("LIBERADO", rtl::Variant(1LL));
    } else {
      DBCheckBox2->SetCaption("Liberar para o Faturamento");
      DBCheckBox2->SetDataField("LIBERADO");
    }
  }
  PageControl1->SetActivePage(TabSheet1);
  // 14
  const bool lacre = ramo == "FRIG" || ramo == "SOAP";
  Label35->SetVisible(lacre);
  DBEdit9->SetVisible(lacre);
  // 15, 16
  auto par = BuscaValores("ZELTA_VEN.PARAMETROS",
                          "UTILIZA_CONTROLE_CSN, OBRIGA_INF_HORARIO_RECEBIMENTO,"
                          " HORA_SAIDA_FATURAMENTO, UTILIZA_SELO_FISCAL",
                          "CODIGO_EMPRESA", empresa);
  auto parametro = [&](const char* c) {
    rtl::Variant v = par ? Lido(par.get(), c) : rtl::Variant();
    return v.IsNull() ? 0.0 : v.AsFloat();
  };
  const bool csn = parametro("UTILIZA_CONTROLE_CSN") == 1;
  tsCertificado->SetTabVisible(csn);
  Label_Carregamento->SetVisible(csn);
  DBE_Carregamento->SetVisible(csn);
  v_obriga_inf_horario_recebimento = parametro("OBRIGA_INF_HORARIO_RECEBIMENTO");
  V_HoraSaidaFaturamento = parametro("HORA_SAIDA_FATURAMENTO");
  const bool selo = parametro("UTILIZA_SELO_FISCAL") == 1;
  for (TControl* c :
       std::initializer_list<TControl*>{Label36, Label7, DBEdit14, DBEdit16, DBEdit15})
    c->SetVisible(selo);
  for (size_t i = 0; i < movidos_.size(); ++i)
    movidos_[i]->SetTop(selo ? topos_[i] : topos_[i] - kDeslocamentoSelo);
  // 17, 18
  cxDBRGLocalExpedicaoClick(cxDBRGLocalExpedicao);
  EstadoTransbordo();
  // 19
  lista->LiberadoOld = lista->LiberadoNew = DBCheckBox2->Checked() ? 1 : 0;
  // 20, 21
  Q_Estado->Close();
  Q_Estado->Open();
  DBLK_UF->RefreshList();
  AtualizaAbaMonitoramento();
  rtl::Variant versaoV = empresaLinha("VERSAO_XML_NFE");
  const std::string versao =
      versaoV.IsNull() || versaoV.AsString().empty() ? "3.10" : versaoV.AsString();
  Q_ModalidadeFrete->Close();
  Q_ModalidadeFrete->ParamByName("TODAS")->SetAsInteger(versao[0] > '3' && versao[0] <= '9');
  Q_ModalidadeFrete->Open();
  DBLK_ModalidadeFrete->RefreshList();
  if (Campo("CODIGO_MODALIDADE_FRETE").IsNull() && !Q_ModalidadeFrete->IsEmpty())
    DBLK_ModalidadeFrete->SetKeyValue(Q_ModalidadeFrete->Fields()[0]->Value());
  // 22
  tsSafeTrace->SetTabVisible(RomaneioIntegraSafeTrace());
  // 23: the warehouse exit fills the name and the file buttons.
  DBELocalExpedicaoExit(DBELocalExpedicao);
  // 24
  GB_Cancelamento->SetVisible(CampoTexto("SITUACAO") == "C");
  // 25
  if (v_ordem_carregamento_romaneio != 1) {
    grdCargaDBTableViewOrdem->Caption = "Ordem Embarque";
    grdCargaDBTableViewOrdem->Width = 130;
  } else {
    grdCargaDBTableViewOrdem->Caption = "Ordem Carregamento";
    grdCargaDBTableViewOrdem->Width = 130;
  }
  // 26: receiving time required: sector, time and city right after "Reentrega".
  {
    TcxGridDBTableView* v = grdCargaDBTableView1;
    auto coluna = [&](const char* campo) {
      for (int i = 0; i < v->ColumnCount(); ++i)
        if (v->Columns(i)->FieldName == campo) return v->Columns(i);
      return static_cast<TcxGridDBColumn*>(nullptr);
    };
    const char* depois =
        v_obriga_inf_horario_recebimento == 1 ? "DESCRICAO_REENTREGA" : "CODIGO_REPRESENTANTE";
    for (const char* c : {"DESCRICAO_SETOR_ENTREGA", "HORARIO_RECEBIMENTO", "CIDADE"}) {
      TcxGridDBColumn* col = coluna(c);
      int alvo = coluna(depois)->Index();
      col->SetIndex(col->Index() < alvo ? alvo : alvo + 1);
      depois = c;
    }
    v->ColumnChanged();
  }
  // 27
  const bool horas = V_HoraSaidaFaturamento == 1;
  Edt_HoraSaida->SetVisible(horas);
  Edt_HoraSaidaSimples->SetVisible(horas);
  const int recuo = horas ? 0 : 54;
  Label_Remessa->SetLeft(leftRemessa_ - recuo);
  DBDateEdit3->SetLeft(leftDataRemessa_ - recuo);
  Edt_HoraSaidaSimples->SetLeft(leftHoraRemessa_);
  GB_Cancelamento->SetLeft(leftCancelamento_ - (horas ? 0 : 2 * recuo));
  // 28
  B_ControlePallet->SetVisible(CampoTexto("ATIVAR_CONTROLE_PALLET") == "1");
}

void TF_Romaneio_Detalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  if (Action != caNone) restaurarTopComponentes();
}

void TF_Romaneio_Detalhe::FormKeyPress(TObject* Sender, char16_t& Key) {
  if (Key == u'\r') {
    TWinControl* ativo = ActiveControl();
    if (ativo == DBMemo1 || ativo == DBMemo2) {
      Key = 0;
      SelectNext(true);
      return;
    }
    if (ativo == DBGrid2) {
      Key = 0;
      btn_AdicionaClick(btn_Adiciona);
      return;
    }
  }
  TF_DetailGrid2::FormKeyPress(Sender, Key);
}

void TF_Romaneio_Detalhe::B_NovoClick(TObject* Sender) {
  novo = true;
  TF_DetailGrid2::B_NovoClick(Sender);
}

namespace {

// The manifest's state as stored differs from the row as the list read it.
bool RomaneioAlteradoPorOutro(data::TDataSet& linha) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NVL(SITUACAO, 'A') SITUACAO, NVL(LIBERADO, 0) LIBERADO, NVL(EXPEDIDO, 0) EXPEDIDO,"
      "       NVL(STATUS_MONITORAMENTO, 'P') STATUS_MONITORAMENTO"
      "  FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R");
  q.ParamByName("R")->SetValue(linha.FieldByName("SEQUENCIAL_ROMANEIO")->OldValue());
  q.Open();
  if (q.IsEmpty()) return true;
  auto lido = [&](const char* campo, const char* vazio) {
    rtl::Variant v = linha.FieldByName(campo)->OldValue();
    return v.IsNull() ? std::string(vazio) : v.AsString();
  };
  return q.FieldByName("SITUACAO")->AsString() != lido("SITUACAO", "A") ||
         q.FieldByName("LIBERADO")->AsInteger() != std::stoll(lido("LIBERADO", "0")) ||
         q.FieldByName("EXPEDIDO")->AsInteger() != std::stoll(lido("EXPEDIDO", "0")) ||
         q.FieldByName("STATUS_MONITORAMENTO")->AsString() != lido("STATUS_MONITORAMENTO", "P");
}

}  // namespace

void TF_Romaneio_Detalhe::Grava() {
  try {
    TF_DetailGrid2::Grava();
  } catch (const data::EDatabaseError&) {
    if (MainTable->State() != data::dsEdit || !RomaneioAlteradoPorOutro(*MainTable)) throw;
    throw rtl::Exception(
        "Atenção! Este romaneio foi alterado por outro usuário (cancelado, liberado ou enviado "
        "ao monitoramento) enquanto esta janela estava aberta. Nada foi gravado: feche a janela e "
        "abra o romaneio novamente.");
  }
}

void TF_Romaneio_Detalhe::B_GravaClick(TObject* Sender) {
  // A new certificate row left empty is dropped; one being typed is written.
  if (Q_Certificado->Active()) {
    if (!Q_Certificado->IsEmpty() &&
        Q_Certificado->FieldByName("CERTIFICADO_SANITARIO_NACIONAL")->AsString().empty()) {
      if (Q_Certificado->State() == data::dsInsert)
        Q_Certificado->Cancel();
      else
        Q_Certificado->Delete();
    }
    if (Q_Certificado->State() == data::dsEdit || Q_Certificado->State() == data::dsInsert)
      Q_Certificado->Post();
  }
  if (Q_Pedido->Active() && Q_Pedido->State() == data::dsEdit) Q_Pedido->Post();
  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Romaneio_Detalhe::GravaEContinua() {
  if (MainTable->State() == data::dsEdit || MainTable->State() == data::dsInsert) {
    Grava();
    MainTable->Edit();
  }
}

void TF_Romaneio_Detalhe::DBCheckBox1Click(TObject*) {
  const bool exportacao = DBCheckBox1->Checked();
  DBDateEdit3->SetEnabled(exportacao);
  Edt_HoraSaidaSimples->SetEnabled(exportacao);
  DBE_Embarcacao->SetEnabled(exportacao);
  DBE_Embarcacao->SetColor(exportacao ? clWindow : clBtnFace);
  if (TF_Romaneio* l = Lista()) l->LiberadoNew = DBCheckBox2->Checked() ? 1 : 0;
}

void TF_Romaneio_Detalhe::DBDateEdit1PropertiesCloseUp(TObject*) {
  // A day picked from the calendar keeps the time it was picked at. The day is the box's: the
  // field takes it only when the box is left.
  if (DBDateEdit1->DateTime().Value == 0) return;
  if (MainTable->State() != data::dsEdit && MainTable->State() != data::dsInsert) return;
  Estado("DATA", rtl::Variant(DBDateEdit1->Date() + rtl::TimeOf(RelogioLocal())));
}

void TF_Romaneio_Detalhe::Edt_HoraSaidaPropertiesValidate(TObject*) {
  if ((MainTable->State() == data::dsEdit || MainTable->State() == data::dsInsert) &&
      Edt_HoraSaida->Text() == "00:00")
    Estado("HORARIO_SAIDA", rtl::Variant());
}

void TF_Romaneio_Detalhe::Edt_HoraSaidaSimplesPropertiesValidate(TObject*) {
  if ((MainTable->State() == data::dsEdit || MainTable->State() == data::dsInsert) &&
      Edt_HoraSaidaSimples->Text() == "00:00")
    Estado("HORARIO_SAIDA_REMESSA", rtl::Variant());
}

void TF_Romaneio_Detalhe::chk_TransbordoClick(TObject*) {
  const bool com = chk_Transbordo->Checked();
  tsTransbordo->SetTabVisible(com);
  DBEdit8->SetEnabled(!com);
  B_RomaneioMestre->SetEnabled(!com);
}

// ------------------------------------------------------------------ general tab

void TF_Romaneio_Detalhe::MostraPedidoCTe(bool visivel) {
  for (TControl* c : std::initializer_list<TControl*>{Label_PedidoCTe, edtPedidoCTe, B_PedidoCTe})
    c->SetVisible(visivel);
}

void TF_Romaneio_Detalhe::AtualizaTipoOperacaoTransportadora() {
  TF_Romaneio* l = Lista();
  data::TQuery* q = l->Q_Empresa;
  bool usa = false;
  if (q->Active() && q->Locate("CODIGO_EMPRESA", l->EmpresaEscolhida())) {
    rtl::Variant multi = q->FieldByName("ATIVAR_INTEGRACAO_MULTI_CTE")->Value();
    rtl::Variant layout = q->FieldByName("LAYOUT_INTEGRACAO")->Value();
    usa = (!multi.IsNull() && multi.AsInteger() == 1) ||
          (!layout.IsNull() && layout.AsString() == "A");
  }
  Q_TipoOperacao->Close();
  if (usa) {
    Q_TipoOperacao->Open();
    DBLK_TipoOperacao->RefreshList();
  }
  Label_TipoOperacao->SetVisible(usa);
  DBLK_TipoOperacao->SetVisible(usa);
}

rtl::Variant TF_Romaneio_Detalhe::PesquisaPalavra(const std::string& sql, int resultado) {
  return controles::PesquisaPorPalavra(sql, resultado);
}

void TF_Romaneio_Detalhe::Escolhe(const char* campo, const rtl::Variant& valor,
                                  void (TF_Romaneio_Detalhe::*saida)(TObject*)) {
  if (valor.IsNull()) return;
  if (MainTable->State() != data::dsEdit && MainTable->State() != data::dsInsert) MainTable->Edit();
  Estado(campo, valor);
  (this->*saida)(nullptr);
}

void TF_Romaneio_Detalhe::DBEdit2Exit(TObject*) {
  MostraTransportadora(true);
}

void TF_Romaneio_Detalhe::MostraTransportadora(bool paraSeInativa) {
  rtl::Variant t = Campo("SEQUENCIAL_TRANSPORTADORA");
  if (t.IsNull()) {
    Estado("RAZAO_SOCIAL_TRANSPORTADORA", rtl::Variant());
    Estado("ID_CTE_PEDIDO", rtl::Variant());
    MostraPedidoCTe(false);
  } else {
    auto c = BuscaValores("ZELTA_VEN.TRANSPORTADORA",
                          "RAZAO_SOCIAL, GERAR_CONHECIMENTO_TRANSPORTE,"
                          " UTILIZA_SISTEMA_MONITORAMENTO, ID_ENTIDADE, PLACA_VEICULO, UF_PLACA",
                          "SEQUENCIAL_TRANSPORTADORA", t);
    if (c) {
      auto v = [&](const char* n) { return Lido(c.get(), n); };
      Estado("RAZAO_SOCIAL_TRANSPORTADORA", v("RAZAO_SOCIAL"));
      MostraPedidoCTe(!v("GERAR_CONHECIMENTO_TRANSPORTE").IsNull() &&
                      v("GERAR_CONHECIMENTO_TRANSPORTE").AsInteger() == 1);
      Estado("UTILIZA_SISTEMA_MONITORAMENTO", v("UTILIZA_SISTEMA_MONITORAMENTO"));
      if (EntidadeAtiva(v("ID_ENTIDADE").IsNull() ? 0 : v("ID_ENTIDADE").AsInteger()) == 0) {
        MessageDlg(
            "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro "
            "de Entidades! ",
            mtError, {mbOK});
        if (paraSeInativa) rtl::Abort();
      }
      if (CampoTexto("PLACA_VEICULO").empty()) {
        Estado("PLACA_VEICULO", v("PLACA_VEICULO"));
        Estado("UF_PLACA", v("UF_PLACA"));
      }
    } else {
      Estado("RAZAO_SOCIAL_TRANSPORTADORA", rtl::Variant());
      Estado("ID_CTE_PEDIDO", rtl::Variant());
      Estado("UTILIZA_SISTEMA_MONITORAMENTO", rtl::Variant(0LL));
      MostraPedidoCTe(false);
    }
  }
  AbrePeso();
  AtualizaAbaMonitoramento();
}

void TF_Romaneio_Detalhe::DBEdit4Exit(TObject*) {
  if (rtl::Trim(DBEdit4->Text()).empty()) {
    Estado("VEICULO_DESCRICAO", rtl::Variant());
    return;
  }
  auto e = BuscaValores("ZELTA_FRO.EQUIPAMENTO", "DESCRICAO, NUMERO_PLACA, UF_PLACA, ATIVO_INATIVO",
                        "CODIGO_EQUIPAMENTO", Campo("CODIGO_VEICULO"));
  if (!e) {
    MessageDlg("Atenção! Veículo não localizado. Verifique!", mtWarning, {mbOK});
    rtl::Abort();
  }
  auto v = [&](const char* n) { return Lido(e.get(), n); };
  if (v("ATIVO_INATIVO").IsNull() || v("ATIVO_INATIVO").AsString() != "A") {
    MessageDlg("Atenção! Veículo encontra-se Inativo no sistema. Verifique!", mtWarning, {mbOK});
    rtl::Abort();
  }
  Estado("VEICULO_DESCRICAO", rtl::Variant(v("DESCRICAO").AsString().substr(0, 30)));
  AbrePeso();
  std::string placa = v("NUMERO_PLACA").IsNull() ? "" : v("NUMERO_PLACA").AsString();
  for (char& c : placa)
    if (c == '-') c = ' ';
  Estado("PLACA_VEICULO", placa.empty() ? rtl::Variant() : rtl::Variant(placa));
  Estado("UF_PLACA", v("UF_PLACA"));
  Estado("ID_PESAGEM", rtl::Variant());
  if (DBEdit5->Text().empty() && DBEdit6->Text().empty()) {
    auto q = AbreQuery(
        "SELECT NVL(M.CODIGO_FUNCIONARIO, 0) MOTORISTA, NVL(E.CODIGO_FUNCIONARIO, 0) ENTREGADOR\n"
        "  FROM ZELTA_VEN.PARAMETRO_EQUIPAMENTO P\n"
        "  LEFT JOIN ZELTA_RH.FUNCIONARIO M ON M.CODIGO_FUNCIONARIO = P.CODIGO_MOTORISTA\n"
        "  LEFT JOIN ZELTA_RH.FUNCIONARIO E ON E.CODIGO_FUNCIONARIO = P.CODIGO_ENTREGADOR\n"
        " WHERE P.CODIGO_EQUIPAMENTO = " +
        std::to_string(Campo("CODIGO_VEICULO").AsInteger()));
    std::int64_t motorista = q->IsEmpty() ? 0 : q->FieldByName("MOTORISTA")->AsInteger();
    std::int64_t entregador = q->IsEmpty() ? 0 : q->FieldByName("ENTREGADOR")->AsInteger();
    if (motorista <= 0 && entregador <= 0) {
      for (const char* c :
           {"CODIGO_MOTORISTA", "CODIGO_ENTREGADOR", "MOTORISTA_NOME", "ENTREGADOR_NOME"})
        Estado(c, rtl::Variant());
    } else if (motorista > 0 && entregador == 0) {
      Estado("CODIGO_MOTORISTA", rtl::Variant(motorista));
      DBEdit5Exit(DBEdit5);
      Estado("CODIGO_ENTREGADOR", rtl::Variant());
      DBEdit6Exit(DBEdit6);
      Estado("ENTREGADOR_NOME", rtl::Variant());
    } else {
      Estado("CODIGO_MOTORISTA", rtl::Variant(motorista));
      DBEdit5Exit(DBEdit5);
      Estado("CODIGO_ENTREGADOR", rtl::Variant(entregador));
      DBEdit6Exit(DBEdit6);
    }
  }
}

void TF_Romaneio_Detalhe::ExitFuncionario(const char* campoCodigo, const char* campoNome,
                                          const char* mensagem) {
  controles::SaidaFuncionario(*MainTable, campoCodigo, campoNome, mensagem);
}

void TF_Romaneio_Detalhe::DBEdit5Exit(TObject*) {
  ExitFuncionario("CODIGO_MOTORISTA", "MOTORISTA_NOME",
                  "Atenção! Esse Motorista encontra-se inativado no Sistema. Verificar o Cadastro "
                  "de Entidades! ");
}

void TF_Romaneio_Detalhe::DBEdit6Exit(TObject*) {
  ExitFuncionario("CODIGO_ENTREGADOR", "ENTREGADOR_NOME",
                  "Atenção! Esse Entregador encontra-se inativado no Sistema. Verificar o "
                  "Cadastro de Entidades! ");
}

void TF_Romaneio_Detalhe::DBE_Entregador2Exit(TObject*) {
  ExitFuncionario("CODIGO_ENTREGADOR2", "ENTREGADOR_NOME2",
                  "Atenção! Esse Entregador encontra-se inativado no Sistema. Verificar o "
                  "Cadastro de Entidades! ");
}

void TF_Romaneio_Detalhe::DBEdit7Exit(TObject*) {
  rtl::Variant r = Campo("SEQUENCIAL_REGIAO_VENDA");
  Estado("NOME_REGIAO", r.IsNull() ? rtl::Variant()
                                   : BuscaValor("ZELTA_VEN.REGIAO_VENDA", "DESCRICAO",
                                                "SEQUENCIAL_REGIAO_VENDA", r));
}

void TF_Romaneio_Detalhe::edt_SetorEntregaExit(TObject*) {
  rtl::Variant codigo = Campo("CODIGO_SETOR_ENTREGA");
  if (codigo.IsNull()) return;
  auto s = BuscaValores("ZELTA_VEN.SETOR_ENTREGA", "DESCRICAO, ID_SETOR_ENTREGA",
                        "CODIGO_SETOR_ENTREGA", codigo);
  Estado("DESCRICAO_SETOR_ENTREGA", s ? Lido(s.get(), "DESCRICAO") : rtl::Variant());
  Estado("ID_SETOR_ENTREGA", s ? Lido(s.get(), "ID_SETOR_ENTREGA") : rtl::Variant());
}

void TF_Romaneio_Detalhe::DBEdit8Exit(TObject*) {
  rtl::Variant mestre = Campo("SEQUENCIAL_ROMANEIO_MESTRE");
  if (mestre.IsNull()) return;
  // The day of "Data" (the row's date), or the server's day without one.
  rtl::Variant data = Campo("DATA");
  rtl::TDateTime dia = data.IsNull() ? DataServidor() : data.AsDateTime();
  if (!RomaneioMestreElegivel(mestre.AsInteger(), Campo("SEQUENCIAL_ROMANEIO").AsInteger(),
                              Lista()->EmpresaEscolhida(), dia)) {
    MessageDlg("Atenção! Romaneio mestre incompatível.", mtInformation, {mbOK});
    Estado("SEQUENCIAL_ROMANEIO_MESTRE", rtl::Variant());
    if (DBEdit8->CanFocus()) DBEdit8->SetFocus();
    rtl::Abort();
  }
  Estado("DESCRICAO_ROMANEIO_MESTRE", rtl::Variant(DescricaoRomaneioMestre(mestre.AsInteger())));
  AtualizaAbaMonitoramento();
}

void TF_Romaneio_Detalhe::DBEdit13Exit(TObject*) {
  rtl::Variant id = Campo("ID_PESAGEM");
  if (id.IsNull()) {
    DBEdit3->SetEnabled(true);
    DBLK_UF->SetEnabled(true);
    return;
  }
  auto p = BuscaValores("ZELTA_PEC.PESAGEM", "PLACA, UF_PLACA, CANCELADO", "ID_PESAGEM", id);
  if (!p) return;
  auto v = [&](const char* n) { return Lido(p.get(), n); };
  if (!v("CANCELADO").IsNull() && v("CANCELADO").AsInteger() == 1) {
    MessageDlg("ATENÇÃO! Pesagem Balanção informada foi Cancelada.", mtError, {mbOK});
    for (const char* c : {"ID_PESAGEM", "PLACA_VEICULO", "UF_PLACA"}) Estado(c, rtl::Variant());
    if (DBEdit13->CanFocus()) DBEdit13->SetFocus();
    rtl::Abort();
  }
  Estado("UF_PLACA", v("UF_PLACA"));
  if (!v("PLACA").IsNull()) Estado("PLACA_VEICULO", v("PLACA"));
  DBEdit3->SetEnabled(Campo("PLACA_VEICULO").IsNull());
  DBLK_UF->SetEnabled(CampoTexto("UF_PLACA").empty());
}

void TF_Romaneio_Detalhe::edtPedidoCTeExit(TObject*) {
  rtl::Variant id = Campo("ID_CTE_PEDIDO");
  if (id.IsNull()) return;
  TPedidoCTe p = LePedidoCTe(id);
  auto recusa = [&](const char* texto, TMsgDlgType tipo) {
    MessageDlg(texto, tipo, {mbOK});
    if (edtPedidoCTe->CanFocus()) edtPedidoCTe->SetFocus();
    rtl::Abort();
  };
  if (!p.Existe) recusa("Atenção! Pedido CT-e não cadastrado.", mtInformation);
  rtl::Variant t = Campo("SEQUENCIAL_TRANSPORTADORA");
  if (p.TransportadoraEmitente.IsNull() || t.IsNull() ||
      p.TransportadoraEmitente.AsInteger() != t.AsInteger())
    recusa("Atenção! O emitente do Pedido CT-e é diferente da transportadora informada.",
           mtConfirmation);
  if (p.Situacao == "F")
    recusa("Atenção! O Pedido CT-e informado já está Fechado.", mtConfirmation);
  if (p.Situacao == "C") recusa("Atenção! O Pedido CT-e informado foi Cancelado.", mtConfirmation);
  if (p.Saldo <= 0)
    recusa("Atenção! O Saldo do Pedido CT-e deve ser maior que zero.", mtInformation);
}

void TF_Romaneio_Detalhe::radio_transporteExit(TObject*) {
  AbrePeso();
}

// ------------------------------------------------------------------ expedition

void TF_Romaneio_Detalhe::cxDBRGLocalExpedicaoClick(TObject*) {
  grdCargaDBTableViewLocalExpedicao->SetVisible(false);
  // The place chosen in the group: a click runs before the field takes it.
  const std::string local = cxDBRGLocalExpedicao->Value();
  const bool armazem = local == "A" || local == "M";
  if (!armazem && MainTable &&
      (MainTable->State() == data::dsEdit || MainTable->State() == data::dsInsert)) {
    Estado("ID_ARMAZEM_EXPORTACAO", rtl::Variant());
    Estado("NOME_ARMAZEM", rtl::Variant());
  }
  DBELocalExpedicao->SetEnabled(armazem);
  DBELocalExpedicao->SetColor(armazem ? clWindow : clMenu);
  for (TControl* c : std::initializer_list<TControl*>{B_Armazem, B_SalvarArquivo, B_EnviarArquivo})
    c->SetEnabled(armazem);
  grdCargaDBTableViewLocalExpedicao->SetVisible(local == "M");
  grdCargaDBTableView1->ColumnChanged();
}

void TF_Romaneio_Detalhe::DBELocalExpedicaoExit(TObject*) {
  rtl::Variant id = Campo("ID_ARMAZEM_EXPORTACAO");
  auto a = id.IsNull() ? nullptr
                       : BuscaValores("ZELTA_VEN.ARMAZEM_EXPORTACAO", "NOME, FORMA_INTEGRACAO",
                                      "ID_ARMAZEM_EXPORTACAO", id);
  if (MainTable->State() == data::dsEdit || MainTable->State() == data::dsInsert)
    Estado("NOME_ARMAZEM", a ? Lido(a.get(), "NOME") : rtl::Variant());
  rtl::Variant forma = a ? Lido(a.get(), "FORMA_INTEGRACAO") : rtl::Variant();
  const bool arquivo = forma.IsNull() || forma.AsString() != "W";
  B_SalvarArquivo->SetVisible(arquivo);
  B_EnviarArquivo->SetVisible(arquivo);
}

void TF_Romaneio_Detalhe::B_SalvarArquivoClick(TObject*) {
  GravaEContinua();
  if (CampoTexto("EXPEDIDO") != "1") {
    MessageDlg(
        "Para Salvar o Arquivo é necessário marcar a opção \"Liberar para Expedição\"! Por favor, "
        "verifique!",
        mtError, {mbOK});
    return;
  }
  const std::int64_t romaneio = Campo("SEQUENCIAL_ROMANEIO").AsInteger();
  auto* dialogo = Create<TSaveDialog>(this);
  dialogo->FileName = "Romaneio" + std::to_string(romaneio) + ".TXT";
  const bool escolheu = dialogo->Execute();
  const std::string caminho = dialogo->FileName;
  dialogo->Free();
  if (!escolheu) return;
  // Built whole before anything is written: a value that does not fit refuses the file.
  std::string bytes;
  try {
    bytes = ArquivoArmazem(romaneio);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    MessageDlg(e.what(), mtError, {mbOK});
    rtl::Abort();
  }
  {
    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!f) {
      MessageDlg("Não foi possível gravar o arquivo " + caminho + ".", mtError, {mbOK});
      rtl::Abort();
    }
  }
  MessageDlg("Arquivo Gerado com Sucesso! ", mtInformation, {mbOK});
  GravaArquivoGerado(romaneio, bytes);
}

void TF_Romaneio_Detalhe::B_EnviarArquivoClick(TObject*) {
  if (CampoTexto("EXPEDIDO") != "1" || !DBCheckBox2->Visible()) {
    MessageDlg(
        "Para Enviar o Arquivo é necessário marcar a opção \"Liberar para Expedição\"! Por favor, "
        "verifique!",
        mtError, {mbOK});
    return;
  }
  const std::int64_t romaneio = Campo("SEQUENCIAL_ROMANEIO").AsInteger();
  if (Application->MessageBox("Deseja enviar o Arquivo referente ao Romaneio " +
                                  std::to_string(romaneio) + " por e-mail ao Armazém?",
                              "Atenção", MB_ICONWARNING | MB_YESNO) != IDYES)
    return;
  try {
    EnviaEmailArmazem(romaneio);
  } catch (const rtl::Exception& e) {
    MessageDlg(e.what(), mtError, {mbOK});
  }
}

// ------------------------------------------------------------------ load tab

void TF_Romaneio_Detalhe::AbrePeso() {
  if (!MainTable) return;
  TResumoPeso r = ResumoPeso(Campo("CODIGO_VEICULO"), CampoTexto("TIPO_TRANSPORTE"),
                             Campo("SEQUENCIAL_TRANSPORTADORA"));
  PesoBrutoCarga = r.PesoBruto;
  Label_Bruto->SetCaption("Bruto: " + Formata(r.PesoBruto));
  Label_Capacidade->SetCaption("Capacidade: " + Formata(r.Capacidade));
  Label_Disponivel->SetCaption("Disponível: " + Formata(r.CapacidadeDisponivel));
  Label_Volume->SetCaption("Volume m³: " + Formata(r.Volume, ",0.00"));
  Label_CapacidadeM3->SetCaption("Capacidade m³: " + Formata(r.CapacidadeM3, ",0.00"));
  Label_DisponivelM3->SetCaption("Disponível m³: " + Formata(r.CapacidadeDisponivelM3, ",0.00"));
  Label_Liquido->SetCaption("Líquido: " + Formata(r.PesoLiquido));
  Label_Quantidade->SetCaption("Pedidos: " + std::to_string(r.QuantidadeTotal));
  Label_Valor->SetCaption("Valor Total: " + Formata(r.ValorTotal));
}

void TF_Romaneio_Detalhe::ComparaBalancao() {
  std::optional<double> balancao =
      PesoBalancao(CampoTexto("PLACA_VEICULO"), Campo("CODIGO_EMPRESA"), Campo("DATA_SAIDA"));
  Panel_Balancao->SetVisible(balancao.has_value());
  if (!balancao) return;
  Label_PesoBruto->SetCaption("Peso Bruto: " + Formata(PesoBrutoCarga));
  Label_PesoBalancao->SetCaption("Peso Balanção: " + Formata(*balancao));
  TFont f = Label_PesoBalancao->Font();
  f.Color = CorPesoBalancao(PesoBrutoCarga, *balancao);
  Label_PesoBalancao->SetFont(f);
}

void TF_Romaneio_Detalhe::RecarregaPedidos() {
  GravaChaveRomaneio(Campo("SEQUENCIAL_ROMANEIO").AsInteger());
  Q_Pedido->Close();
  Q_Pedido->SetSQLText(std::string(kSqlPedidosRomaneio) + " ORDER BY ORDEM_CARREGAMENTO" +
                       (v_ordem_carregamento_romaneio == 0 ? "" : " DESC") + ", SEQUENCIAL_PEDIDO");
  Q_Pedido->Open();
  Q_Pedido->FieldByName("VALOR_PEDIDO")->SetDisplayFormat("#,###,###,##0.00");
  AbrePeso();
}

void TF_Romaneio_Detalhe::RecarregaPedidosMantendoPosicao() {
  rtl::Variant pedido =
      Q_Pedido->IsEmpty() ? rtl::Variant() : Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  RecarregaPedidos();
  if (!pedido.IsNull()) Q_Pedido->Locate("SEQUENCIAL_PEDIDO", pedido);
}

void TF_Romaneio_Detalhe::Q_PedidoAfterPost(data::TDataSet&) {
  // A removal mark is the window's own; only a changed expedition place is written, and only
  // for an order still on the manifest the list showed.
  data::TField* local = Q_Pedido->FieldByName("LOCAL_EXPEDICAO");
  if (local->OldValue().AsString() == local->AsString()) {
    Q_Pedido->CommitUpdates();
    return;
  }
  data::TQuery q(&Database1());
  q.SetSQLText(
      "UPDATE ZELTA_VEN.PEDIDO SET LOCAL_EXPEDICAO = :LOCAL_EXPEDICAO"
      " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND SEQUENCIAL_ROMANEIO = :ROMANEIO_ESPERADO");
  q.ParamByName("LOCAL_EXPEDICAO")->SetAsString(local->AsString());
  q.ParamByName("SEQUENCIAL_PEDIDO")
      ->SetAsInteger(Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger());
  q.ParamByName("ROMANEIO_ESPERADO")
      ->SetAsInteger(Q_Pedido->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger());
  q.ExecSQL();
  if (q.RowsAffected() == 1) {
    Q_Pedido->CommitUpdates();
    return;
  }
  TPedidosAlterados alterados;
  alterados.Acrescenta(Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(),
                       Q_Pedido->FieldByName("NUMERO_PEDIDO")->AsString());
  Q_Pedido->CancelUpdates();
  RecarregaPedidosMantendoPosicao();
  alterados.Mostra();
}

void TF_Romaneio_Detalhe::B_MontagemCargaClick(TObject*) {
  if (CampoTexto("SITUACAO") == "C") {
    MessageDlg(kCancelado, mtError, {mbOK});
    rtl::Abort();
  }
  GravaEContinua();
  if (!F_Romaneio_Detalhe_Pedido_Romaneio)
    F_Romaneio_Detalhe_Pedido_Romaneio = vcl::Create<TF_Romaneio_Detalhe_Pedido_Romaneio>(this);
  TF_Romaneio_Detalhe_Pedido_Romaneio& f = *F_Romaneio_Detalhe_Pedido_Romaneio;
  f.SequencialRomaneio = Campo("SEQUENCIAL_ROMANEIO").AsInteger();
  f.CodigoEmpresa = Campo("CODIGO_EMPRESA");
  rtl::Variant data = Campo("DATA");
  f.DataRomaneio = data.IsNull() ? DataServidor() : data.AsDateTime();
  rtl::Variant saida = Campo("DATA_SAIDA");
  f.DataSaida = saida.IsNull() ? f.DataRomaneio : saida.AsDateTime();
  rtl::Variant nota = Campo("SEQUENCIAL_NOTA_SAIDA");
  f.permitiAdicionarPedido = nota.IsNull() || nota.AsInteger() == 0;
  f.v_ordem_carregamento_romaneio = v_ordem_carregamento_romaneio;
  f.v_obriga_inf_horario_recebimento = v_obriga_inf_horario_recebimento;
  f.Veiculo = Campo("CODIGO_VEICULO");
  f.Transportadora = Campo("SEQUENCIAL_TRANSPORTADORA");
  f.TipoTransporte = CampoTexto("TIPO_TRANSPORTE");
  f.ShowModal();
  RecarregaPedidos();
  AbrePeso();
  tsSafeTrace->SetTabVisible(RomaneioIntegraSafeTrace());
}

void TF_Romaneio_Detalhe::B_RemoverPedidoClick(TObject*) {
  if (!Q_Pedido->Active() || Q_Pedido->IsEmpty()) {
    MessageDlg("Não existem pedidos para serem removidos!", mtInformation, {mbOK});
    rtl::Abort();
  }
  if (CampoTexto("SITUACAO") == "C") {
    MessageDlg("Não é possível fazer alterações de em Romaneios cancelados!", mtError, {mbOK});
    rtl::Abort();
  }
  if (!PermiteRemoverPedidos(Lista()->EmpresaEscolhida())) {
    MessageDlg(
        "Usuário sem permissão para Remover Pedidos do Romaneios! Por favor, verifique as "
        "Permissões nos Parâmetros Comerciais!",
        mtError, {mbOK});
    rtl::Abort();
  }
  if (MessageDlg("Deseja remover o(s) Pedido do Romaneio selecionado?", mtConfirmation,
                 {mbYes, mbNo}) != mrYes)
    return;
  {
    auto* login = Create<TF_Login_Romaneio>(this);
    bool conectou = false;
    try {
      login->ShowModal();
      conectou = login->Connected;
    } catch (...) {
      login->Free();
      throw;
    }
    login->Free();
    if (!conectou) return;
  }
  auto* motivoDlg = Create<TF_InformarMotivoRemocaoPedido>(this);
  auto fim = [&] {
    motivoDlg->Free();
    RecarregaPedidos();
  };
  try {
    motivoDlg->SequencialRomaneio = Q_Pedido->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger();
    std::int64_t motivo = motivoDlg->MotivoRemocao();
    if (motivoDlg->ModalResult() != mrOk) rtl::Abort();
    if (motivoDlg->FRoteirizado) {
      RetiraTodosPedidosRomaneio(Q_Pedido->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger(), motivo);
    } else {
      std::vector<TPedidoCarga> marcados;
      for (Q_Pedido->First(); !Q_Pedido->Eof(); Q_Pedido->Next()) {
        if (Q_Pedido->FieldByName("MARCAR")->AsInteger() != 1) continue;
        TPedidoCarga p;
        p.Pedido = Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger();
        p.Romaneio = Q_Pedido->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger();
        p.Reentrega = Q_Pedido->FieldByName("REENTREGA")->AsInteger() != 0;
        p.Boletim = Q_Pedido->FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->Value();
        p.Numero = Q_Pedido->FieldByName("NUMERO_PEDIDO")->AsString();
        marcados.push_back(p);
      }
      if (marcados.empty()) {
        MessageDlg("Não existe nenhum Pedido Selecionado, verifique!", mtWarning, {mbOK});
        rtl::Abort();
      }
      RetiraPedidosSelecionados(marcados, motivo);
    }
  } catch (...) {
    fim();
    throw;
  }
  fim();
}

void TF_Romaneio_Detalhe::B_AdiantarOrdemCarregamentoClick(TObject*) {
  MoveOrdem(true);
}

void TF_Romaneio_Detalhe::B_RetardarOrdemCarregamentoClick(TObject*) {
  MoveOrdem(false);
}

void TF_Romaneio_Detalhe::MoveOrdem(bool adianta) {
  if (!Q_Pedido->Active() || Q_Pedido->IsEmpty()) {
    MessageDlg("Não existem pedidos à serem alterados!", mtInformation, {mbOK});
    rtl::Abort();
  }
  if (CampoTexto("SITUACAO") == "C") {
    MessageDlg(kCancelado, mtError, {mbOK});
    rtl::Abort();
  }
  const std::int64_t romaneio = Q_Pedido->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger();
  if (!PermiteAlterarRomaneioIntegrado(romaneio)) {
    MessageDlg("Operação não permitida para Romaneios Roteirizados Automaticamente!", mtError,
               {mbOK});
    rtl::Abort();
  }
  data::TField* posicao = Q_Pedido->FieldByName("ORDEM_CARREGAMENTO");
  try {
    MoveOrdemCarregamento(romaneio,
                          {Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(),
                           Q_Pedido->FieldByName("NUMERO_PEDIDO")->AsString(),
                           posicao->IsNull() ? 0 : posicao->AsInteger()},
                          adianta);
  } catch (...) {
    RecarregaPedidosMantendoPosicao();
    throw;
  }
  RecarregaPedidosMantendoPosicao();
}

void TF_Romaneio_Detalhe::MarcaPedidos(int valor) {
  if (!Q_Pedido->Active()) return;
  rtl::Variant atual =
      Q_Pedido->IsEmpty() ? rtl::Variant() : Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  for (Q_Pedido->First(); !Q_Pedido->Eof(); Q_Pedido->Next()) {
    Q_Pedido->Edit();
    Q_Pedido->FieldByName("MARCAR")->SetAsInteger(valor);
    Q_Pedido->Post();
  }
  if (!atual.IsNull()) Q_Pedido->Locate("SEQUENCIAL_PEDIDO", atual);
}

void TF_Romaneio_Detalhe::InverteMarcacaoPedidos() {
  if (!Q_Pedido->Active()) return;
  rtl::Variant atual =
      Q_Pedido->IsEmpty() ? rtl::Variant() : Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  for (Q_Pedido->First(); !Q_Pedido->Eof(); Q_Pedido->Next()) {
    Q_Pedido->Edit();
    data::TField* f = Q_Pedido->FieldByName("MARCAR");
    f->SetAsInteger(f->AsInteger() == 1 ? 0 : 1);
    Q_Pedido->Post();
  }
  if (!atual.IsNull()) Q_Pedido->Locate("SEQUENCIAL_PEDIDO", atual);
}

// ------------------------------------------------------------------ transshipment, certificates

void TF_Romaneio_Detalhe::AbreTransbordo() {
  Q_RomaneioTransbordo->Close();
  Q_RomaneioTransbordo->ParamByName("SEQUENCIAL_ROMANEIO")
      ->SetAsInteger(Campo("SEQUENCIAL_ROMANEIO").AsInteger());
  Q_RomaneioTransbordo->Open();
}

void TF_Romaneio_Detalhe::b_incluitransbordoClick(TObject*) {
  GravaEContinua();
  TF_Romaneio_Detalhe_Transbordo& t = *F_Romaneio_Detalhe_Transbordo;
  t.RomaneioMestre = Campo("SEQUENCIAL_ROMANEIO").AsInteger();
  t.EmpresaMestre = Campo("CODIGO_EMPRESA");
  rtl::Variant saida = Campo("DATA_SAIDA");
  t.DataSaidaMestre = saida.IsNull() ? DataServidor() : saida.AsDateTime();
  rtl::Variant altera = Campo("ALTERA_TRANSBORDO");
  t.AlteraTransbordo = altera.IsNull() ? 0 : static_cast<int>(altera.AsInteger());
  rtl::Variant dataMestre = Campo("DATA");
  t.DataMestre = dataMestre.IsNull() ? t.DataSaidaMestre : dataMestre.AsDateTime();
  t.v_ordem_carregamento_romaneio = v_ordem_carregamento_romaneio;
  t.v_obriga_inf_horario_recebimento = v_obriga_inf_horario_recebimento;
  t.NovoRegistro(*Q_RomaneioTransbordo);
  GravaChaveRomaneio(t.RomaneioMestre);
  RecarregaPedidos();
  AbrePeso();
}

void TF_Romaneio_Detalhe::b_alteratransbordoClick(TObject*) {
  if (!Q_RomaneioTransbordo->Active() || Q_RomaneioTransbordo->IsEmpty()) return;
  TF_Romaneio_Detalhe_Transbordo& t = *F_Romaneio_Detalhe_Transbordo;
  t.RomaneioMestre = Campo("SEQUENCIAL_ROMANEIO").AsInteger();
  t.EmpresaMestre = Campo("CODIGO_EMPRESA");
  rtl::Variant saida = Campo("DATA_SAIDA");
  t.DataSaidaMestre = saida.IsNull() ? DataServidor() : saida.AsDateTime();
  rtl::Variant altera = Campo("ALTERA_TRANSBORDO");
  t.AlteraTransbordo = altera.IsNull() ? 0 : static_cast<int>(altera.AsInteger());
  rtl::Variant dataMestre = Campo("DATA");
  t.DataMestre = dataMestre.IsNull() ? t.DataSaidaMestre : dataMestre.AsDateTime();
  t.v_ordem_carregamento_romaneio = v_ordem_carregamento_romaneio;
  t.v_obriga_inf_horario_recebimento = v_obriga_inf_horario_recebimento;
  // A billed manifest whose invoices may not move shows its transshipment read-only: every
  // edit and button off but "Sair". The window serves every opening, so what was switched off
  // comes back afterwards.
  const bool somenteLeitura = CampoTexto("SEQUENCIAL_NOTA_SAIDA") == "1" && t.AlteraTransbordo == 0;
  if (somenteLeitura) {
    HabilitaControlesTag(&t, false, kTagTransbordoSomenteLeitura);
    t.B_Sair->SetEnabled(true);
  }
  try {
    t.AlteraRegistro(*Q_RomaneioTransbordo);
  } catch (...) {
    if (somenteLeitura) HabilitaControlesTag(&t, true, kTagTransbordoSomenteLeitura);
    throw;
  }
  if (somenteLeitura) HabilitaControlesTag(&t, true, kTagTransbordoSomenteLeitura);
  GravaChaveRomaneio(t.RomaneioMestre);
  RecarregaPedidos();
  AbrePeso();
}

void TF_Romaneio_Detalhe::EstadoTransbordo() {
  tsTransbordo->SetTabVisible(CampoTexto("POSSUI_ROMANEIO_TRANSBORDO") != "0" &&
                              !CampoTexto("POSSUI_ROMANEIO_TRANSBORDO").empty());
  const bool tem = Q_RomaneioTransbordo->Active() && !Q_RomaneioTransbordo->IsEmpty();
  rtl::Variant altera = Campo("ALTERA_TRANSBORDO");
  const bool podeAlterar = !altera.IsNull() && altera.AsInteger() > 0;
  if (tem) {
    chk_Transbordo->SetEnabled(podeAlterar);
  } else {
    chk_Transbordo->SetEnabled(true);
  }
  b_alteratransbordo->SetEnabled(tem);
  DBEdit8->SetEnabled(CampoTexto("POSSUI_ROMANEIO_TRANSBORDO") != "1");
  B_RomaneioMestre->SetEnabled(DBEdit8->Enabled());
}

void TF_Romaneio_Detalhe::Q_RomaneioTransbordoAfterInsert(data::TDataSet& d) {
  auto copia = [&](const char* c) { d.FieldByName(c)->SetValue(Campo(c)); };
  d.FieldByName("CODIGO_EMPRESA")->SetValue(Lista()->EmpresaEscolhida());
  d.FieldByName("TRANSBORDO_CARGA")->SetAsInteger(1);
  rtl::Variant regiao = Campo("SEQUENCIAL_REGIAO_VENDA");
  if (!regiao.IsNull() && regiao.AsInteger() > 0)
    d.FieldByName("SEQUENCIAL_REGIAO_VENDA")->SetValue(regiao);
  d.FieldByName("SEQUENCIAL_ROMANEIO_MESTRE")->SetValue(Campo("SEQUENCIAL_ROMANEIO"));
  for (const char* c : {"DATA", "DATA_SAIDA", "FRETE", "TIPO_TRANSPORTE", "EXPEDIDO", "LIBERADO"})
    copia(c);
  d.FieldByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(ProximoSequencial("ZELTA_VEN.SQ_ROMANEIO"));
}

void TF_Romaneio_Detalhe::Q_RomaneioTransbordoBeforePost(data::TDataSet& d) {
  auto recusa = [](const std::string& texto) {
    MessageDlg(texto, mtError, {mbOK});
    rtl::Abort();
  };
  auto inativo = [](const char* tabela, const char* chave, const rtl::Variant& codigo) {
    rtl::Variant entidade = BuscaValor(tabela, "ID_ENTIDADE", chave, codigo);
    return EntidadeAtiva(entidade.IsNull() ? 0 : entidade.AsInteger()) == 0;
  };
  const rtl::Variant transportadora = d.FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value();
  if (transportadora.IsNull()) recusa("Atenção! É obrigatório informar uma transportadora!");
  {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT COUNT(*) FROM ZELTA_VEN.TRANSPORTADORA_FRETE_VENDA\n"
        " WHERE SEQUENCIAL_TRANSPORTADORA = :T AND CODIGO_EMPRESA = :E\n"
        "   AND ID_CALCULO_TRANSBORDO IS NOT NULL");
    q.ParamByName("T")->SetValue(transportadora);
    q.ParamByName("E")->SetValue(d.FieldByName("CODIGO_EMPRESA")->Value());
    q.Open();
    if (q.Fields()[0]->AsInteger() == 0)
      recusa(
          "Atenção! É necessário configurar o Método de Cálculo Frete Transbordo para esta "
          "Transportadora! Verifique cadastro de Transportadora, aba Frete Venda!");
  }
  if (transportadora.AsInteger() != 0 &&
      inativo("ZELTA_VEN.TRANSPORTADORA", "SEQUENCIAL_TRANSPORTADORA", transportadora))
    recusa(
        "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de "
        "Entidades! ");
  auto funcionario = [&](const char* campo, const char* mensagem) {
    rtl::Variant codigo = d.FieldByName(campo)->Value();
    if (!codigo.IsNull() && codigo.AsInteger() != 0 &&
        inativo("ZELTA_RH.FUNCIONARIO", "CODIGO_FUNCIONARIO", codigo))
      recusa(mensagem);
  };
  funcionario("CODIGO_MOTORISTA",
              "Atenção! Esse Motorista encontra-se inativado no Sistema. Verificar o Cadastro de "
              "Entidades! ");
  for (const char* c : {"CODIGO_ENTREGADOR", "CODIGO_ENTREGADOR2"})
    funcionario(c,
                "Atenção! Esse Entregador encontra-se inativado no Sistema. Verificar o Cadastro "
                "de Entidades! ");
}

void TF_Romaneio_Detalhe::Q_RomaneioTransbordoAfterPost(data::TDataSet& d) {
  EstadoTransbordo();
  InsereClausulaIn(1, d.FieldByName("SEQUENCIAL_ROMANEIO")->Value());
}

void TF_Romaneio_Detalhe::b_excluitransbordoClick(TObject*) {
  if (!Q_RomaneioTransbordo->Active() || Q_RomaneioTransbordo->IsEmpty()) {
    Application->MessageBox("Não existe nenhum registro para ser excluído!", ".:: Advertência ::.",
                            MB_ICONWARNING | MB_OK);
  } else {
    const std::int64_t filho =
        Q_RomaneioTransbordo->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger();
    Q_RomaneioTransbordo->Delete();
    try {
      EmTransacao([&] { Q_RomaneioTransbordo->ApplyUpdates(); });
    } catch (const data::EDatabaseError&) {
      Q_RomaneioTransbordo->CancelUpdates();
      const std::int64_t pedidos = PedidosDoRomaneio(filho);
      if (pedidos == 0) throw;
      RecarregaPedidos();
      Application->MessageBox("O romaneio de transbordo " + std::to_string(filho) + " possui " +
                                  std::to_string(pedidos) +
                                  " pedidos relacionados em sua carga!\rRemova esses pedidos da "
                                  "carga para excluir o romaneio.",
                              ".:: Advertência ::.", MB_ICONWARNING | MB_OK);
      rtl::Abort();
    }
    Q_RomaneioTransbordo->CommitUpdates();
    EstadoTransbordo();
  }
  RecarregaPedidos();
}

void TF_Romaneio_Detalhe::btn_AdicionaClick(TObject*) {
  GravaEContinua();
  if (Q_Certificado->State() == data::dsInsert) return;
  Q_Certificado->Append();
  DBGrid2DBTableView1->SetFocusedRow(DBGrid2DBTableView1->ViewRowCount() - 1);
}

void TF_Romaneio_Detalhe::DBGrid2KeyDown(TObject*, Word& Key, TShiftState) {
  const data::TDataSetState estado = Q_Certificado->State();
  if (Key == VK_F3 && (estado == data::dsEdit || estado == data::dsInsert) &&
      !Q_Certificado->FieldByName("CERTIFICADO_SANITARIO_NACIONAL")->AsString().empty())
    Q_Certificado->Post();
  // Typing in the grid while browsing starts a new certificate.
  if (Q_Certificado->State() != data::dsInsert) Q_Certificado->Append();
  DBGrid2DBTableView1->SetFocusedRow(DBGrid2DBTableView1->ViewRowCount() - 1);
}

void TF_Romaneio_Detalhe::btn_excluirClick(TObject*) {
  if (!Q_Certificado->Active() || Q_Certificado->IsEmpty()) {
    Application->MessageBox("Não existe nenhum registro para ser excluído!", ".:: Advertência ::.",
                            MB_ICONWARNING | MB_OK);
    return;
  }
  Q_Certificado->Delete();
  Q_Certificado->ApplyUpdates();
  Q_Certificado->CommitUpdates();
}

void TF_Romaneio_Detalhe::Q_CertificadoAfterInsert(data::TDataSet& d) {
  d.FieldByName("ID_ROMANEIO_CERTIFICADO")
      ->SetAsInteger(ProximoSequencial("ZELTA_VEN.SQ_ROMANEIO_CERTIFICADO"));
  d.FieldByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(Campo("SEQUENCIAL_ROMANEIO").AsInteger());
}

void TF_Romaneio_Detalhe::Q_CertificadoBeforePost(data::TDataSet& d) {
  if (d.FieldByName("CERTIFICADO_SANITARIO_NACIONAL")->AsString().empty()) {
    d.Cancel();
    rtl::Abort();
  }
}

void TF_Romaneio_Detalhe::Q_CertificadoAfterPost(data::TDataSet&) {
  Q_Certificado->ApplyUpdates();
  Q_Certificado->CommitUpdates();
}
