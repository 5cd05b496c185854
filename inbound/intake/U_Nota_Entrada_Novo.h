#pragma once
// The inbound-note list ("Notas Entrada"): the inbound notes of the companies the user may see,
// by company, situation, entry period and a search; the lists of the tabs "Importação XML" and
// "Multi CTe" are searched here too. Its main query Q_Nota_Entrada holds the note that the
// detail window edits, and its row events carry every note's defaults and save rules
// (GravacaoNotaEntrada.cpp). Whoever creates the window keeps it in F_Nota_Entrada_Novo and
// runs its show before using its datasets.
#include <cstdint>
#include <string>

#include "frame/forms/C_EntryGrid2.h"
#include "inbound/intake/GeracaoNotaEntradaDFe.h"
#include "inbound/intake/ListaNotasEntrada.h"
#include "platform/vcl/Vcl.h"
#include "platform/vcl/cxGrid.h"

class TF_Nota_Entrada_Detalhe_Novo;
class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
struct TRetornoNFOrigem;

class TF_Nota_Entrada_Novo : public TF_EntryGrid2 {
  VCL_CLASS(TF_Nota_Entrada_Novo, TF_EntryGrid2)
 public:
  explicit TF_Nota_Entrada_Novo(vcl::TComponent* AOwner);
  ~TF_Nota_Entrada_Novo() override;

  // ---- filter panel
  vcl::TPanel* pnFiltros;
  vcl::TLabel* lblEmpresa;  // "E&mpresa"
  vcl::TDBLookupComboBox* Combo_Empresa;
  vcl::TLabel* lblCampo;  // "&Campo"
  vcl::TComboBox* ComboCampo;
  vcl::TLabel* lblOperador;  // "&Operador"
  vcl::TComboBox* ComboOperador;
  vcl::TLabel* lblConteudo;  // "Con&teúdo"
  vcl::TEdit* Word_Search;
  vcl::TSpeedButton* btnPesquisaEmitente;
  vcl::TLabel* lbEmitente;
  vcl::TSpeedButton* btnLocaliza;  // "&Localiza"
  vcl::TSpeedButton* BtneDoc;      // "e&Doc"
  vcl::TPageControl* pgPrincipal;
  vcl::TTabSheet* tsNotasEntrada;
  vcl::TTabSheet* tsImportacaoXML;
  vcl::TTabSheet* tsMultiCte;
  // "Notas de Entrada"
  vcl::TPanel* pnSituacoes;
  vcl::TLabel* lblPeriodoEntrada;  // "Período Entrada"
  vcl::TDateTimePicker* DataInicialEd;
  vcl::TDateTimePicker* DataFinalEd;
  vcl::TLabel* lblSituacao;  // "Situação"
  vcl::TCheckBox* CkbAbertas;
  vcl::TCheckBox* CkbAdvertencia;
  vcl::TCheckBox* CkbDivergentes;
  vcl::TCheckBox* CkbCanceladas;
  vcl::TCheckBox* CkbDenegadas;
  vcl::TCheckBox* CkbFechadas;
  vcl::TCheckBox* ChkAgAnalise;
  vcl::TCheckBox* ChkAnalisado;
  vcl::TButton* btn_ExportaExcelNotaEntrada;
  vcl::TcxGrid* grd_NotasEntrada;
  vcl::TcxGridDBBandedTableView* view_NotasEntrada;
  // "Importação XML"
  vcl::TLabel* lblPeriodoEmissaoXml;  // "Período Emissão"
  vcl::TDateTimePicker* DataInicialXml;
  vcl::TDateTimePicker* DataFinalXml;
  vcl::TButton* btnExportaExcel;
  vcl::TButton* btnExportarXML;  // the stored XML of booked notes to the fiscal books' folder
  vcl::TcxGrid* grd_ImportacaoXML;
  vcl::TcxGridDBTableView* view_ImportacaoXML;
  // "Multi CTe"
  vcl::TLabel* lblPeriodoEmissaoMultiCte;  // "Período Emissão"
  vcl::TDateTimePicker* DataInicialMultiCte;
  vcl::TDateTimePicker* DataFinalMultiCte;
  vcl::TButton* btnPosicinarInconcistencia;
  vcl::TcxGrid* grd_MultiCte;
  vcl::TcxGridDBBandedTableView* view_MultiCte;
  vcl::TMenuItem* ExecutaConsulta1;
  vcl::TMenuItem* eDoc1;
  vcl::TMenuItem* ImportaXML1;

  // ---- datasets
  data::TQuery* Q_Nota_Entrada;
  data::TUpdateSQL* Upd_Nota_Entrada;
  data::TDataSource* DS_Nota_Entrada;
  data::TQuery* Q_Empresa;
  data::TDataSource* DS_Empresa;
  data::TQuery* Q_NotaEntradaParametro;
  data::TQuery* Q_ConfigZelta;
  data::TQuery* qryFluxoEntrada;
  data::TQuery* Q_BuscaNFOrigem;
  data::TQuery* Q_ParametrosEDoc;
  data::TQuery* Q_ImportacaoXML;
  data::TDataSource* DS_ImportacaoXML;
  data::TQuery* Q_MultiCte;
  data::TDataSource* DS_MultiCte;

  // The detail window, created with the list (null while the window is disabled).
  TF_Nota_Entrada_Detalhe_Novo* F_Nota_Entrada_Detalhe = nullptr;

  // ---- state
  bool vAtivaCadNotaEntrada = true;
  std::string SQLOriginalNotaEntrada, SQLOriginalImportaXML, SQLOriginalMultiCTE;
  std::string vFluxoEntrada;
  int utiliza_nfe = 0, tipo_ambiente = 0, tipo_emissor = 0;
  std::string vCalculoFaturamento;
  bool vLimpaMemo = true;
  bool vAtivaModoDesenvolvedor = false;
  // The expense-contract instalment last chosen in the XML import, which the detail window
  // applies to the note the import books.
  std::string v_numero_titulo;

  void FormCreate(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  void FormDestroy(vcl::TObject* Sender) override;
  void B_NovoClick(vcl::TObject* Sender);
  void B_AlteraClick(vcl::TObject* Sender) override;
  void B_ExcluiClick(vcl::TObject* Sender) override;
  void B_PrintClick(vcl::TObject* Sender) override;
  void btnLocalizaClick(vcl::TObject* Sender);
  void BtneDocClick(vcl::TObject* Sender);
  void pgPrincipalChange(vcl::TObject* Sender);
  void btnPosicinarInconcistenciaClick(vcl::TObject* Sender);
  void ComboCampoCloseUp(vcl::TObject* Sender);
  void Word_SearchChange(vcl::TObject* Sender);
  void Word_SearchExit(vcl::TObject* Sender);
  void btnPesquisaEmitenteClick(vcl::TObject* Sender);

  // Row events of the main query: the note's defaults, save rules and delete rule.
  void Q_Nota_EntradaBeforeOpen(data::TDataSet& DataSet);
  void Q_Nota_EntradaAfterOpen(data::TDataSet& DataSet);
  void Q_Nota_EntradaAfterScroll(data::TDataSet& DataSet);
  void Q_Nota_EntradaAfterInsert(data::TDataSet& DataSet);
  void Q_Nota_EntradaBeforePost(data::TDataSet& DataSet);
  void Q_Nota_EntradaAfterPost(data::TDataSet& DataSet);
  void Q_Nota_EntradaBeforeDelete(data::TDataSet& DataSet);
  // Follows the complement chain to the origin note.
  TRetornoNFOrigem BuscaNFOrigem(const TRetornoNFOrigem& nota);

  // The company chosen in the company box (0 for "<Todas>").
  std::int64_t EmpresaEscolhida() const;
  // The chosen company, or the session's when "<Todas>" is chosen.
  std::int64_t EmpresaOuAtual() const;
  // The tab whose list the search fills.
  notaentrada::TAba AbaAtiva() const;

  // ---- the result log under the "Importação XML" grid, which the tab's actions write
  vcl::TRichEdit* redtResultado = nullptr;
  vcl::TProgressBar* ProgressBar1 = nullptr;
  // "&Gerar Nota Entrada", on the tab's top panel (its click is the note generation's).
  vcl::TButton* b_importa_nota = nullptr;
  // One line in that colour and style, shown at once while a long action runs.
  void AdicionaResultado(const std::string& texto, vcl::TColor cor, vcl::TFontStyles estilo = 0);
  // Checked rows of the "Importação XML" list; and those of them whose situation is
  // "AUTORIZADA".
  int QuantidadeSelecionada() const;
  int QuantidadeSelecionadaAutorizada() const;
  // The refusal of a cancelled document; empty for any other situation.
  static std::string ValidaSituacaoNota(const std::string& situacao);

  // --- addressed documents and the recipient's manifestation (tab "Importação XML")
  vcl::TCheckBox* cbExibiDocumentosImportacaoXmllgnorada = nullptr;
  vcl::TPanel* pnBotoesImportacaoXML = nullptr;
  vcl::TButton* b_mde = nullptr;  // "Manifestação"
  vcl::TButton* btnIgnorarImportacao = nullptr;
  vcl::TButton* btnDesfazerIgnorarImportacao = nullptr;
  vcl::TButton* b_download = nullptr;            // always disabled
  vcl::TButton* btnForcarDownloadXML = nullptr;  // hidden: the note generation downloads
  vcl::TPanel* pnRodapeImportacaoXML = nullptr;
  vcl::TLabel* lblPendente = nullptr;
  vcl::TLabel* lblManifestado = nullptr;
  vcl::TLabel* lblManifestadoConfirmado = nullptr;
  vcl::TLabel* lblManifestadoDesconhecimento = nullptr;
  vcl::TLabel* lblXmlBaixado = nullptr;
  vcl::TButton* btnSelecionarTodos = nullptr;
  vcl::TButton* btnDesmarcarTodos = nullptr;
  vcl::TButton* btnInverterSelecao = nullptr;
  // The check of every row (1 or 0), and each row's check turned over.
  void MarcaImportacaoXml(int valor);
  void InverteSelecaoImportacaoXml();
  // A check just changed on a row of that kind: a check of the other kind is undone.
  void ValidaEspecieSelecionada(const std::string& especie);
  // The document-manager server's parameters of the company checked and its address logged.
  void ConectaEdoc();
  void b_mdeClick(vcl::TObject* Sender);
  // Sends the dialog's event for every key of its memo.
  void EnviaManifestacao(const std::string& especie, class TF_Notas_Destinadas_Mde& dialogo);
  void btnIgnorarImportacaoClick(vcl::TObject* Sender);
  void btnDesfazerIgnorarImportacaoClick(vcl::TObject* Sender);
  void cbExibiDocumentosImportacaoXmllgnoradaClick(vcl::TObject* Sender);
  // The history of a key's manifestations, with "&Sincronizar" when asked from the notes.
  void MostraHistoricoManifesto(const std::string& chave, bool sincronizar);
  // The legend label whose font colours the rows of that state.
  vcl::TLabel* RotuloLegenda(int legenda) const;
  // --- end of addressed documents

  // --- generating a note from an addressed document ("&Gerar Nota Entrada")
  void b_importa_notaClick(vcl::TObject* Sender);
  // The hidden "Forçar importação do XML": the download of the current row's XML.
  void btnForcarDownloadXMLClick(vcl::TObject* Sender);
  // The layout of a stored document of that kind ("NFE", "CTE"); a GTVe marks the row of that
  // id left out of the tab and says so in the log. Raises for a text the XML layer refuses.
  geracaodfe::TVersaoDFe RetornaVersaoXml(const std::string& xml, const std::string& especie,
                                          double idLinha);
  // The import window created by this list with the CT-e bound (CT-e 3.00 or 4.00), for the
  // company of the generation (the chosen one when none runs); the caller frees it. Null with
  // the refusal in the log when the layout is refused; raises when the binding fails.
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* PreparaImportacaoCTe(const std::string& xml,
                                                                 const std::string& especie,
                                                                 double idLinha = 0,
                                                                 const std::string& chave = "");
  // One stored document of the company handed to the import window, shown to the clerk;
  // false when it was refused (the reason in the log).
  bool ImportaDocumentoDFe(std::int64_t empresa, const std::string& chave,
                           const std::string& especie);
  // --- end of generating a note

  // --- the Multi CT-e tab
  vcl::TButton* btnImportarMultiCTE = nullptr;  // "Importar Multi CTe"
  vcl::TPanel* pnlGerandoNota = nullptr;        // "Aguarde, criando nota!"
  // The freight platform's booking parameters of a company (MultiCTeNotaEntrada.h).
  data::TQuery* Q_ParametroMultiCte = nullptr;
  // The entry category of the booking under way.
  double id_categoria_MultiCTe = 0;
  // Books the current row's CT-e; each refusal or failure goes on the row's error log.
  void btnImportarMultiCTEClick(vcl::TObject* Sender);
  // Books the current row's CT-e for the company; raises on a failure.
  void ImportaMultiCTe(std::int64_t empresa, const std::string& chave);
  // The current row's error log (in the table of its kind), by integration protocol.
  void GravaLogErroMultiCTE(std::int64_t protocolo, const std::string& mensagem);
  // The application's error handler while a CT-e is booked.
  void NotificarErroMultiCTE(vcl::TObject* Sender, const std::exception& E);
  // --- end of the Multi CT-e tab

 protected:
  data::TQuery* QueryPrincipal() const override { return Q_Nota_Entrada; }

 private:
  void MontaFiltros();
  void MontaAbas();
  void MontaGradeNotas();
  void MontaConsultas();
  void PreencheLegenda();
  void LeParametrosEmpresa(std::int64_t empresa);
  void AjustaCaixasAnalise(bool visiveis);
  // Refuses a search or a new note with "<Todas>" chosen.
  bool RecusaTodas();
  void PesquisaNotas();
  void PesquisaOutraAba(data::TQuery& q, const std::string& sqlOriginal, bool comEmpresa,
                        vcl::TDateTimePicker* inicial, vcl::TDateTimePicker* final,
                        vcl::TcxGridDBTableView* view);
  // Puts the search condition in the tab's query; false (with the message shown) when the
  // content does not fit the field.
  bool AplicaCondicao(data::TQuery& q, notaentrada::TAba aba);
  void HabilitaBotoesAba(bool notas);

  // --- addressed documents (private)
  void LigaDestinados();
  void MontaAbaImportacaoXML();
  // After each open: the emitter of every CT-e from its stored XML.
  void CompletaCTeImportacaoXML();
  // Ignores or restores the current row's import after the question.
  void AlteraIgnorarImportacao(bool ignorar);
  // The company's e-document parameters reopened (ConectaEdoc's and the events' time zone).
  std::string vFusoHorarioEdoc;
  // --- end of addressed documents (private)

  // --- generating a note (private)
  void LigaGeracaoNota();
  struct TLinhaDFe;
  // The checked authorised row, read again from its table.
  bool LinhaSelecionada(TLinhaDFe& linha);
  bool LeLinhaDFe(double id, TLinhaDFe& linha);
  // The download of the row's XML; false when the generation stops.
  bool ForcaDownloadXml(const TLinhaDFe& linha);
  // The tab's search, keeping the log when asked.
  void PesquisaGuardandoLog(bool limpa);
  std::int64_t vEmpresaGeracao = 0;
  // --- end of generating a note (private)

  // --- the Multi CT-e tab (private)
  void LigaMultiCTe();
  // --- end of the Multi CT-e tab (private)
};

extern TF_Nota_Entrada_Novo* F_Nota_Entrada_Novo;
