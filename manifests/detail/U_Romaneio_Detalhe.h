#pragma once
// "Detalhes Romaneio": the edit window of one load manifest, the manifest list's current row
// edited in place. Header (dates, export, transshipment, release box), the general tab (carrier,
// vehicle, crew, weighing, CT-e order, seals, freight, expedition place and warehouse file), the
// transshipment manifests, the load (orders, weights against capacity, removal, loading order)
// and the sanitary certificates. The posting rules of the row are the list's
// (TF_Romaneio::Q_RomaneioBeforePost); the rules that need no window are in RomaneioDetalhe.h.
#include <array>
#include <cstdint>
#include <string>

#include "frame/forms/C_DetailGrid2.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Romaneio;
class TF_Romaneio_Detalhe_Pedido_Romaneio;
class TF_Romaneio_Detalhe_Transbordo;

class TF_Romaneio_Detalhe : public TF_DetailGrid2 {
  VCL_CLASS(TF_Romaneio_Detalhe, TF_DetailGrid2)
 public:
  explicit TF_Romaneio_Detalhe(vcl::TComponent* AOwner);
  ~TF_Romaneio_Detalhe() override;

  vcl::TSpeedButton* B_ControlePallet;

  // ---- header
  vcl::TPanel* Panel1;
  vcl::TDBText* DBText1;  // number
  vcl::TDBDateEdit* DBDateEdit1;
  vcl::TDBDateEdit* DBDateEdit2;  // exit date
  vcl::TDBDateEdit* Edt_HoraSaida;
  vcl::TLabel* Label_Remessa;
  vcl::TDBDateEdit* DBDateEdit3;  // remittance date
  vcl::TDBDateEdit* Edt_HoraSaidaSimples;
  vcl::TDBCheckBox* DBCheckBox1;  // "Exportação"
  vcl::TLabel* Label_Carregamento;
  vcl::TDBEdit* DBE_Carregamento;
  vcl::TDBCheckBox* chk_Transbordo;
  vcl::TDBCheckBox* DBCheckBox2;  // the release box
  vcl::TGroupBox* GB_Cancelamento;
  vcl::TDBText* DBT_Situacao;
  vcl::TDBText* DBT_UsuarioCancelamento;
  vcl::TDBText* DBT_DataCancelamento;
  vcl::TLabel* LBLMotivo;

  vcl::TPageControl* PageControl1;
  vcl::TTabSheet* TabSheet1;  // "G&eral"
  vcl::TTabSheet* tsTransbordo;
  vcl::TTabSheet* tsCarga;
  vcl::TTabSheet* tsCertificado;
  vcl::TTabSheet* tsMonitoramento;
  vcl::TTabSheet* tsSafeTrace;

  // ---- "G&eral"
  vcl::TDBEdit* DBEdit2;  // carrier
  vcl::TSpeedButton* B_Transportadora;
  vcl::TDBText* DBT_Transportadora;
  vcl::TLabel* Label_TipoOperacao;
  vcl::TDBLookupComboBox* DBLK_TipoOperacao;
  vcl::TDBRadioGroup* radio_transporte;
  vcl::TDBLookupComboBox* DBLK_ModalidadeFrete;
  vcl::TDBEdit* DBEdit4;  // vehicle
  vcl::TSpeedButton* B_Veiculo;
  vcl::TDBText* DBT_Veiculo;
  vcl::TDBEdit* DBEdit3;  // plate
  vcl::TDBLookupComboBox* DBLK_UF;
  vcl::TDBEdit* DBE_Carreta1;
  vcl::TDBEdit* DBE_Carreta2;
  vcl::TDBEdit* DBEdit5;  // driver
  vcl::TSpeedButton* B_Motorista;
  vcl::TDBText* DBT_Motorista;
  vcl::TDBEdit* DBEdit6;  // assistant 1
  vcl::TSpeedButton* B_Entregador;
  vcl::TDBText* DBT_Entregador;
  vcl::TDBEdit* DBE_Entregador2;
  vcl::TSpeedButton* B_Entregador2;
  vcl::TDBText* DBT_Entregador2;
  vcl::TDBEdit* DBEdit7;  // region
  vcl::TSpeedButton* b_regiao_venda;
  vcl::TDBText* DBText8;
  vcl::TDBEdit* edt_SetorEntrega;
  vcl::TSpeedButton* B_SetorEntrega;
  vcl::TDBText* DBT_SetorEntrega;
  vcl::TDBEdit* DBEdit8;  // master manifest
  vcl::TSpeedButton* B_RomaneioMestre;
  vcl::TDBText* DBT_RomaneioMestre;
  vcl::TDBEdit* DBEdit13;  // weighing
  vcl::TSpeedButton* B_Pesagem;
  vcl::TLabel* Label_PedidoCTe;
  vcl::TDBEdit* edtPedidoCTe;
  vcl::TSpeedButton* B_PedidoCTe;
  vcl::TLabel* Label35;   // "Lacre"
  vcl::TDBEdit* DBEdit9;  // seal
  vcl::TLabel* Label36;   // "Selo Fiscal"
  vcl::TDBEdit* DBEdit14;
  vcl::TDBEdit* DBEdit16;
  vcl::TLabel* Label7;  // "Série"
  vcl::TDBEdit* DBEdit15;
  vcl::TLabel* Label16;  // "Embarcação"
  vcl::TDBEdit* DBE_Embarcacao;
  vcl::TLabel* Label5;  // "Observações"
  vcl::TDBMemo* DBMemo1;
  vcl::TLabel* Label22;  // "Observações Nota"
  vcl::TLabel* Label_ObsNota;
  vcl::TDBMemo* DBMemo2;
  vcl::TPanel* Panel_Balancao;
  vcl::TLabel* Label_PesoBruto;
  vcl::TLabel* Label_PesoBalancao;
  // ---- group "Expedição"
  vcl::TGroupBox* GBExpedicao;
  vcl::TDBRadioGroup* cxDBRGLocalExpedicao;
  vcl::TDBEdit* DBELocalExpedicao;  // warehouse
  vcl::TSpeedButton* B_Armazem;
  vcl::TDBText* DBT_Armazem;
  vcl::TButton* B_SalvarArquivo;
  vcl::TButton* B_EnviarArquivo;

  // ---- "&Transbordo Carga"
  vcl::TcxGrid* grdTransbordo;
  vcl::TcxGridDBTableView* grdTransbordoDBTableView1;
  vcl::TButton* b_incluitransbordo;
  vcl::TButton* b_excluitransbordo;
  vcl::TButton* b_alteratransbordo;
  data::TQuery* Q_RomaneioTransbordo;
  data::TUpdateSQL* U_RomaneioTransbordo;
  data::TDataSource* DS_RomaneioTransbordo;

  // ---- "&Carga"
  vcl::TcxGrid* grdCarga;
  vcl::TcxGridDBTableView* grdCargaDBTableView1;
  vcl::TcxGridDBColumn* grdCargaDBTableViewMarcarPedido;
  vcl::TcxGridDBColumn* grdCargaDBTableViewLocalExpedicao;
  vcl::TcxGridDBColumn* grdCargaDBTableViewOrdem;
  vcl::TButton* B_MontagemCarga;
  vcl::TButton* B_DetalhesCarga;
  vcl::TButton* B_RemoverPedido;
  vcl::TButton* B_AdiantarOrdemCarregamento;
  vcl::TButton* B_RetardarOrdemCarregamento;
  vcl::TButton* b_SelecionarTodos;
  vcl::TButton* b_DesmarcarTodos;
  vcl::TButton* b_InverterSelecao;
  vcl::TLabel* Label_Legenda;
  vcl::TLabel* Label_Bruto;
  vcl::TLabel* Label_Capacidade;
  vcl::TLabel* Label_Disponivel;
  vcl::TLabel* Label_Volume;
  vcl::TLabel* Label_CapacidadeM3;
  vcl::TLabel* Label_DisponivelM3;
  vcl::TLabel* Label_Liquido;
  vcl::TLabel* Label_Quantidade;
  vcl::TLabel* Label_Valor;
  data::TQuery* Q_Pedido;
  data::TDataSource* DS_Pedido;

  // ---- "Ce&rtificado Sanitário Nacional"
  vcl::TcxGrid* DBGrid2;
  vcl::TcxGridDBTableView* DBGrid2DBTableView1;
  vcl::TButton* btn_Adiciona;
  vcl::TButton* btn_excluir;
  data::TQuery* Q_Certificado;
  data::TUpdateSQL* U_Certificado;
  data::TDataSource* DS_Certificado;

  // ---- "Monitoramento"
  vcl::TDBText* DBT_StatusMonitoramento;
  vcl::TDBText* DBT_DataEnvioMonitoramento;
  vcl::TDBText* DBT_UsuarioEnvioMonitoramento;
  vcl::TDBText* DBT_DataCancelamentoMonitoramento;
  vcl::TDBText* DBT_UsuarioCancelamentoMonitoramento;
  vcl::TDBEdit* DBE_ProtocoloMonitoramento;
  vcl::TButton* btnEnvia;
  vcl::TButton* btnMarcarEnviado;
  vcl::TButton* btnCancelar;
  vcl::TGroupBox* GB_ExportarXML;
  vcl::TButton* btnExportarXMLEnvio;
  vcl::TButton* btnExportarXMLRetorno;
  vcl::TRichEdit* RE_LogMonitoramento;

  // ---- "Safe Trace"
  data::TQuery* Q_SafeTrace;
  data::TDataSource* DS_SafeTrace;
  vcl::TDBText* DBT_SituacaoSafeTrace;
  vcl::TDBText* DBT_DataGeracaoSafeTrace;
  vcl::TDBText* DBT_UsuarioGeracaoSafeTrace;
  vcl::TDBText* DBT_DataEnvioSafeTrace;
  vcl::TDBText* DBT_UsuarioEnvioSafeTrace;
  vcl::TButton* btnRegrarXMLSafeTrace;
  vcl::TButton* btnEnviarXMLSafeTrace;
  vcl::TButton* btnExportarXMLSafeTrace;
  vcl::TButton* btnMarcarEnviadoSafeTrace;
  vcl::TRichEdit* RE_LogSafeTrace;

  // Both tabs' exports: the last file name stays for the next one.
  vcl::TSaveDialog* SaveDialog1;
  // Writes a growing line of dots while an export runs.
  vcl::TTimer* TimerProgresso;

  // ---- lists
  data::TQuery* Q_Estado;
  data::TDataSource* DS_Estado;
  data::TQuery* Q_ModalidadeFrete;
  data::TDataSource* DS_ModalidadeFrete;
  data::TQuery* Q_TipoOperacao;
  data::TDataSource* DS_TipoOperacao;

  // ---- state
  bool novo = false;
  double v_ordem_carregamento_romaneio = 0;
  double v_obriga_inf_horario_recebimento = 0;
  double V_HoraSaidaFaturamento = 0;
  // The load's summary as last computed.
  double PesoBrutoCarga = 0;

  // The list whose row this window edits.
  TF_Romaneio* Lista() const;

  void FormShow(vcl::TObject* Sender) override;
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action) override;
  void FormKeyPress(vcl::TObject* Sender, char16_t& Key) override;
  void B_NovoClick(vcl::TObject* Sender) override;
  void B_GravaClick(vcl::TObject* Sender) override;
  void Grava() override;

  void DBCheckBox1Click(vcl::TObject* Sender);
  void DBDateEdit1PropertiesCloseUp(vcl::TObject* Sender);
  void Edt_HoraSaidaPropertiesValidate(vcl::TObject* Sender);
  void Edt_HoraSaidaSimplesPropertiesValidate(vcl::TObject* Sender);
  void chk_TransbordoClick(vcl::TObject* Sender);

  // General tab exits.
  void DBEdit2Exit(vcl::TObject* Sender);
  // The carrier's name, CT-e order and plate from the manifest's carrier. Leaving the field
  // stops on an inactive carrier and keeps the clerk there; opening the window only tells, so
  // that the window is set up in full and the clerk can choose another.
  void MostraTransportadora(bool paraSeInativa);
  void DBEdit4Exit(vcl::TObject* Sender);
  void DBEdit5Exit(vcl::TObject* Sender);
  void DBEdit6Exit(vcl::TObject* Sender);
  void DBE_Entregador2Exit(vcl::TObject* Sender);
  void DBEdit7Exit(vcl::TObject* Sender);
  void edt_SetorEntregaExit(vcl::TObject* Sender);
  void DBEdit8Exit(vcl::TObject* Sender);
  void DBEdit13Exit(vcl::TObject* Sender);
  void edtPedidoCTeExit(vcl::TObject* Sender);
  void radio_transporteExit(vcl::TObject* Sender);
  void MostraPedidoCTe(bool visivel);
  void AtualizaTipoOperacaoTransportadora();

  // Expedition.
  void cxDBRGLocalExpedicaoClick(vcl::TObject* Sender);
  void DBELocalExpedicaoExit(vcl::TObject* Sender);
  void B_SalvarArquivoClick(vcl::TObject* Sender);
  void B_EnviarArquivoClick(vcl::TObject* Sender);

  // Load tab.
  void RecarregaPedidos();
  void RecarregaPedidosMantendoPosicao();
  void AbrePeso();
  void ComparaBalancao();
  void B_RemoverPedidoClick(vcl::TObject* Sender);
  void B_MontagemCargaClick(vcl::TObject* Sender);
  // The order picker, created once and freed with this window.
  TF_Romaneio_Detalhe_Pedido_Romaneio* F_Romaneio_Detalhe_Pedido_Romaneio = nullptr;
  TF_Romaneio_Detalhe_Transbordo* F_Romaneio_Detalhe_Transbordo = nullptr;
  void B_AdiantarOrdemCarregamentoClick(vcl::TObject* Sender);
  void B_RetardarOrdemCarregamentoClick(vcl::TObject* Sender);
  // One place earlier (adianta) or later in the loading order, through the database.
  void MoveOrdem(bool adianta);
  void MarcaPedidos(int valor);
  void InverteMarcacaoPedidos();
  void Q_PedidoAfterPost(data::TDataSet& DataSet);

  // Transshipment and certificates.
  void AbreTransbordo();
  void EstadoTransbordo();
  void b_excluitransbordoClick(vcl::TObject* Sender);
  void b_incluitransbordoClick(vcl::TObject* Sender);
  void b_alteratransbordoClick(vcl::TObject* Sender);
  // The rows of the transshipment query, as the transshipment detail window adds them.
  void Q_RomaneioTransbordoAfterInsert(data::TDataSet& DataSet);
  void Q_RomaneioTransbordoBeforePost(data::TDataSet& DataSet);
  void Q_RomaneioTransbordoAfterPost(data::TDataSet& DataSet);
  void btn_AdicionaClick(vcl::TObject* Sender);
  void btn_excluirClick(vcl::TObject* Sender);
  void DBGrid2KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
  void Q_CertificadoAfterInsert(data::TDataSet& DataSet);
  void Q_CertificadoBeforePost(data::TDataSet& DataSet);
  void Q_CertificadoAfterPost(data::TDataSet& DataSet);

  // Monitoring and traceability tabs.
  void AtualizaAbaMonitoramento();
  void AtualizaBotoesMonitoramento();
  bool RomaneioIntegraSafeTrace();
  void RecarregaSafeTrace();
  void PageControl1Change(vcl::TObject* Sender);
  void btnEnviaClick(vcl::TObject* Sender);
  void btnMarcarEnviadoClick(vcl::TObject* Sender);
  void btnCancelarClick(vcl::TObject* Sender);
  void btnExportarXMLEnvioClick(vcl::TObject* Sender);
  void btnExportarXMLRetornoClick(vcl::TObject* Sender);
  void btnRegrarXMLSafeTraceClick(vcl::TObject* Sender);
  void btnEnviarXMLSafeTraceClick(vcl::TObject* Sender);
  void btnExportarXMLSafeTraceClick(vcl::TObject* Sender);
  void btnMarcarEnviadoSafeTraceClick(vcl::TObject* Sender);
  void TimerProgressoTimer(vcl::TObject* Sender);

  // The general-tab controls that move up when the fiscal seal is not used.
  void recuperarTopComponentes();
  void restaurarTopComponentes();
  static constexpr int kDeslocamentoSelo = 22;

 private:
  void MontaCabecalho();
  void MontaGeral();
  void MontaTransbordo();
  void MontaCarga();
  void MontaCertificado();
  void MontaMonitoramento();
  void MontaSafeTrace();
  // Writes the monitoring columns given, saving the row before and after.
  void GravaMonitoramento(const std::string& status, const char* situacao, bool envio,
                          const rtl::Variant& protocolo);
  // The export dialog of both tabs; false on cancel.
  bool EscolheArquivoXML(const std::string& nome);
  void IniciaProgresso(vcl::TRichEdit* log);
  void ParaProgresso();
  int contadorProgresso_ = 0;
  vcl::TRichEdit* logProgresso_ = nullptr;
  // Saves the manifest and puts it back in edit, for the actions that need it saved.
  void GravaEContinua();
  std::string CampoTexto(const char* campo) const;
  rtl::Variant Campo(const char* campo) const;
  void Estado(const char* campo, const rtl::Variant& valor);
  // The first-generation search over a statement with :WordSearch; null on cancel.
  rtl::Variant PesquisaPalavra(const std::string& sql, int resultado);
  // A value picked in a search goes into the row and its exit check runs.
  void Escolhe(const char* campo, const rtl::Variant& valor,
               void (TF_Romaneio_Detalhe::*saida)(vcl::TObject*));
  void ExitFuncionario(const char* campoCodigo, const char* campoNome, const char* mensagem);

  std::array<vcl::TControl*, 18> movidos_{};
  std::array<int, 18> topos_{};
  int leftRemessa_ = 0, leftHoraRemessa_ = 0, leftCancelamento_ = 0;
  int leftDataRemessa_ = 0;
};

extern TF_Romaneio_Detalhe* F_Romaneio_Detalhe;
