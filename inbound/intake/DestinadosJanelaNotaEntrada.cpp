// The tab "Importação XML" of the inbound-note list: the documents addressed to the company,
// the recipient's manifestation, the history of a key and the ignore mark, with the result log
// every action of the tab writes to.
#include <charconv>
#include <memory>
#include <vector>

#include "edoc/manager/U_ControleTipoDocumento.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/services/RetornoManager.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "inbound/intake/DestinadosNotaEntrada.h"
#include "inbound/intake/U_HistoricoManifesto.h"
#include "inbound/intake/U_Nota_Entrada_ExportarXml.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "inbound/intake/U_Notas_Destinadas_Mde.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}
std::string Campo(data::TDataSet& q, const char* nome) {
  return Txt(q.FieldByName(nome)->Value());
}

constexpr const char* kSqlParametrosEdoc =
    "SELECT P.*, E.CNPJ, ES.FUSO_HORARIO, ES.UF, VP.IDENTIFICACAO_AMBIENTE_NFE\n"
    "  FROM ZELTA_NFE.PARAMETROS P\n"
    "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZELTA_MAT.ESTADO ES ON ES.UF = E.UF\n"
    "  LEFT JOIN ZELTA_VEN.PARAMETROS VP ON VP.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA";

constexpr const char* kDicaHistorico = "Clique aqui para visualizar os Detalhes da Manifestação";

bool TemHistorico(const std::string& mde) {
  return mde == "Sim" || mde == "Sim/Confirmado";
}

// The number of a stored XML ("1234.56"), whatever the format settings.
rtl::Variant Numero(const std::string& texto) {
  double v = 0;
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), v);
  if (erro != std::errc() || fim != texto.data() + texto.size()) return rtl::Variant();
  return rtl::Variant(v);
}

// Restores the cursor and hides the progress bar however the send ends.
struct TFimEnvio {
  TProgressBar* barra;
  ~TFimEnvio() { barra->SetVisible(false); }
};

}  // namespace

// ------------------------------------------------------------------------------ layout

void TF_Nota_Entrada_Novo::MontaAbaImportacaoXML() {
  using controles::Botao;
  using controles::Rotulo;
  auto* pnXml = controles::Painel(this, tsImportacaoXML, "pnImportacaoXML", alTop, 58);
  lblPeriodoEmissaoXml = Rotulo(this, pnXml, "lblPeriodoEmissaoXml", "Período Emissão", 8, 6, 120);
  auto data = [this, pnXml](const char* nome, int x) {
    auto* d = new TDateTimePicker(this);
    d->SetName(nome);
    d->SetParent(pnXml);
    d->SetBounds(x, 26, 110, 22);
    return d;
  };
  DataInicialXml = data("cxDataInicial", 8);
  DataFinalXml = data("cxDataFinal", 124);
  cbExibiDocumentosImportacaoXmllgnorada = new TCheckBox(this);
  cbExibiDocumentosImportacaoXmllgnorada->SetName("cbExibiDocumentosImportacaoXmllgnorada");
  cbExibiDocumentosImportacaoXmllgnorada->SetParent(pnXml);
  cbExibiDocumentosImportacaoXmllgnorada->SetCaption(
      "Exibir documentos com importação de XML ignorada");
  cbExibiDocumentosImportacaoXmllgnorada->SetBounds(250, 28, 360, 20);

  // The right-hand column of the tab's actions.
  pnBotoesImportacaoXML = controles::Painel(this, tsImportacaoXML, "pnBotoesImportacaoXML",
                                            alRight, 180);
  b_mde = Botao(this, pnBotoesImportacaoXML, "b_mde", "Manifestação", 8, 8, 164);
  b_mde->SetHint("Manifestação do Destinatário");
  b_mde->SetShowHint(true);
  btnIgnorarImportacao = Botao(this, pnBotoesImportacaoXML, "btnIgnorarImportacao",
                               "Ignorar Importação", 8, 40, 164);
  btnIgnorarImportacao->SetHint("Marcar como \"Importação de XML ignorada\"");
  btnIgnorarImportacao->SetShowHint(true);
  btnDesfazerIgnorarImportacao = Botao(this, pnBotoesImportacaoXML, "btnDesfazerIgnorarImportacao",
                                       "Desfazer Ignorar", 8, 40, 164);
  btnDesfazerIgnorarImportacao->SetHint("Desmarcar \"Importação de XML ignorada\"");
  btnDesfazerIgnorarImportacao->SetShowHint(true);
  btnDesfazerIgnorarImportacao->SetVisible(false);
  b_download = Botao(this, pnBotoesImportacaoXML, "b_download", "Download XML", 8, 72, 164);
  b_download->SetEnabled(false);
  btnExportarXML =
      Botao(this, pnBotoesImportacaoXML, "btnExportarXML", "Exportar XML", 8, 104, 164);
  btnExportarXML->SetHint("Exportar XML em pasta local");
  btnExportarXML->SetShowHint(true);
  btnExportarXML->OnClick = [this](TObject*) { AbreExportarXml(this); };
  btnForcarDownloadXML =
      Botao(this, pnBotoesImportacaoXML, "btnForcarDownloadXML", "Forçar Download", 8, 136, 164);
  btnForcarDownloadXML->SetVisible(false);
  btnForcarDownloadXML->SetEnabled(false);

  // The bottom bar: the legend the rows take their colours from, and the selection buttons.
  pnRodapeImportacaoXML =
      controles::Painel(this, tsImportacaoXML, "pnRodapeImportacaoXML", alBottom, 62);
  const std::pair<TLabel**, TColor> cores[] = {
      {&lblPendente, clRed},
      {&lblManifestado, clFuchsia},
      {&lblManifestadoConfirmado, clGreen},
      {&lblManifestadoDesconhecimento, clBlack},
      {&lblXmlBaixado, clBlue}};
  const int larguras[] = {80, 110, 200, 400, 110};
  int x = 8;
  for (size_t i = 0; i < std::size(cores); ++i) {
    const destinados::TItemLegenda& item = destinados::kLegenda[i];
    TLabel* l = Rotulo(this, pnRodapeImportacaoXML, item.Nome, item.Texto, x, 6, larguras[i]);
    TFont f = l->Font();
    f.Color = cores[i].second;
    f.Style = fsBold;
    l->SetFont(f);
    *cores[i].first = l;
    x += larguras[i] + 12;
  }
  btnSelecionarTodos =
      Botao(this, pnRodapeImportacaoXML, "btnSelecionarTodos", "Selecionar Todos", 8, 30, 140);
  btnDesmarcarTodos =
      Botao(this, pnRodapeImportacaoXML, "btnDesmarcarTodos", "Desmarcar Todos", 154, 30, 140);
  btnInverterSelecao =
      Botao(this, pnRodapeImportacaoXML, "btnInverterSelecao", "Inverter Seleção", 300, 30, 140);
  btnExportaExcel = Botao(this, pnRodapeImportacaoXML, "btnExportaExcel", "Exportar para Excel",
                          446, 30, 160);
  btnExportaExcel->SetHint("Exportar para Excel");
  btnExportaExcel->SetShowHint(true);
  btnExportaExcel->OnClick = [this](TObject*) {
    if (Q_ImportacaoXML->Active() && !Q_ImportacaoXML->IsEmpty())
      ExportaGridExcel(grd_ImportacaoXML);
  };

  grd_ImportacaoXML = new TcxGrid(this);
  grd_ImportacaoXML->SetName("grd_ImportacaoXML");
  grd_ImportacaoXML->SetParent(tsImportacaoXML);
  grd_ImportacaoXML->SetAlign(alClient);
  auto* v = new TcxGridDBBandedTableView(this);
  view_ImportacaoXML = v;
  v->SetName("view_ImportacaoXml");
  v->SetDataSource(DS_ImportacaoXML);
  const int documento = v->AddBand("Documento");
  const int emitente = v->AddBand("Emitente");
  const int outros = v->AddBand("Situação do Documento");
  using controles::Coluna;
  auto coluna = [v](const char* campo, const char* titulo, int banda, int largura = 0) {
    TcxGridDBColumn* c = Coluna(v, campo, titulo, largura);
    c->SetBandIndex(banda);
    return c;
  };
  TcxGridDBColumn* check = coluna("CHECK", " ", documento, 24);
  check->CheckBox = true;
  check->Editing = true;
  coluna("SITUACAO", "Situação", documento);
  coluna("SERIE", "Série", documento);
  coluna("NNF", "Documento", documento);
  coluna("VALORTOTAL", "Valor Total", documento);
  coluna("CNPJ", "CNPJ/CPF", emitente);
  coluna("NOMEEMITENTE", "Nome", emitente, 320);
  coluna("XML", "XML", outros);
  coluna("DTEMISSAO", "Emissão", outros);
  coluna("ESPECIE", "Esp.", outros);
  coluna("MDEDESCRICAO", "MDe", outros, 170);
  coluna("CHAVE", "Chave", outros, 320);
  coluna("MULTICTE", "Multi Cte", outros);
  grd_ImportacaoXML->SetActiveView(v);
}

TLabel* TF_Nota_Entrada_Novo::RotuloLegenda(int legenda) const {
  switch (static_cast<destinados::TLegenda>(legenda)) {
    case destinados::TLegenda::Pendente:
      return lblPendente;
    case destinados::TLegenda::Manifestado:
      return lblManifestado;
    case destinados::TLegenda::ManifestadoConfirmado:
      return lblManifestadoConfirmado;
    case destinados::TLegenda::Desconhecimento:
      return lblManifestadoDesconhecimento;
    case destinados::TLegenda::XmlBaixado:
      return lblXmlBaixado;
    case destinados::TLegenda::Nenhuma:
      break;
  }
  return nullptr;
}

void TF_Nota_Entrada_Novo::LigaDestinados() {
  redtResultado = new TRichEdit(this);
  redtResultado->SetName("redtResultado");
  redtResultado->SetParent(tsImportacaoXML);
  redtResultado->SetAlign(alBottom);
  redtResultado->SetHeight(120);
  redtResultado->SetReadOnly(true);
  redtResultado->SetScrollBars(ssVertical);
  ProgressBar1 = new TProgressBar(this);
  ProgressBar1->SetName("ProgressBar1");
  ProgressBar1->SetParent(tsImportacaoXML);
  ProgressBar1->SetAlign(alBottom);
  ProgressBar1->SetHeight(16);
  ProgressBar1->SetVisible(false);
  auto* topo = Find<TPanel>("pnImportacaoXML");
  b_importa_nota = new TButton(this);
  b_importa_nota->SetName("b_importa_nota");
  b_importa_nota->SetParent(topo);
  b_importa_nota->SetCaption("&Gerar Nota Entrada");
  b_importa_nota->SetHint("Importar XML e Gerar Documento de Entrada");
  b_importa_nota->SetShowHint(true);
  b_importa_nota->SetBounds(620, 24, 150, 25);

  Q_ParametrosEDoc->SetSQLText(kSqlParametrosEdoc);
  Q_ParametrosEDoc->ParamByName("CODIGO_EMPRESA")->SetDataType(data::ftFloat);

  data::TQuery& q = *Q_ImportacaoXML;
  // The check is the clerk's selection only: kept in the rows, never written back.
  q.SetCachedUpdates(true);
  q.BeforeOpen = [this](data::TDataSet&) {
    if (data::TParam* p = Q_ImportacaoXML->Params().FindParam("IGNORAR_IMPORTACAO"))
      p->SetAsInteger(cbExibiDocumentosImportacaoXmllgnorada->Checked() ? 1 : 0);
  };
  q.AfterOpen = [this](data::TDataSet&) { CompletaCTeImportacaoXML(); };

  TcxGridDBTableView* v = view_ImportacaoXML;
  v->OnEditValueChanged = [this](TcxGridDBTableView*, TcxGridDBColumn* c) {
    if (c->FieldName == "CHECK") ValidaEspecieSelecionada(Campo(*Q_ImportacaoXML, "ESPECIE"));
  };
  v->OnCustomDrawCell = [this](TcxGridDBTableView*, TcxGridDBColumn*, bool selecionada,
                               TCellStyle& estilo) {
    data::TQuery& d = *Q_ImportacaoXML;
    const destinados::TAparencia a = destinados::AparenciaLinha(
        {Campo(d, "SITUACAO"), Campo(d, "MDE"), Campo(d, "XML"), Campo(d, "CADASTRADO"),
         Campo(d, "EVENTO"), Campo(d, "CIENCIAOPERACAO_CONFIRMADA")});
    estilo.FontColor = clBlack;
    estilo.FontStyle = 0;
    if (a.Riscada) {
      estilo.FontStyle = fsStrikeOut;
    } else if (TLabel* l = RotuloLegenda(static_cast<int>(a.Legenda))) {
      estilo.FontColor = l->Font().Color;
    }
    if (selecionada) {
      estilo.FontColor = clWhite;
      estilo.Color = clNavy;
    }
  };
  // The MDe cell of a row with history opens it.
  v->OnCellClick = [this](TcxGridDBTableView*, TcxGridDBColumn* c) {
    if (!c || c->FieldName != "MDEDESCRICAO") return;
    if (!TemHistorico(Campo(*Q_ImportacaoXML, "MDE"))) return;
    MostraHistoricoManifesto(Campo(*Q_ImportacaoXML, "CHAVE"), false);
  };
  v->OnMouseMoveCell = [this](TcxGridDBTableView* view, int linha, TcxGridDBColumn* c) {
    std::string dica;
    const int registro = view->RecordIndex(linha);
    if (c && c->FieldName == "MDEDESCRICAO" && registro >= 0) {
      data::TRowPeek peek(*Q_ImportacaoXML, registro);
      if (TemHistorico(Campo(*Q_ImportacaoXML, "MDE"))) dica = kDicaHistorico;
    }
    grd_ImportacaoXML->SetHint(dica);
    grd_ImportacaoXML->SetShowHint(!dica.empty());
  };
  // The notes' MDe column opens the history of the note's key, which may be synchronised.
  if (view_NotasEntrada && !view_NotasEntrada->OnCellClick)
    view_NotasEntrada->OnCellClick = [this](TcxGridDBTableView*, TcxGridDBColumn* c) {
      if (!c || c->FieldName != "ULTIMO_EVENTO") return;
      if (Txt(Q_Nota_Entrada->FieldByName("ULTIMO_EVENTO")->Value()).empty()) return;
      MostraHistoricoManifesto(Txt(Q_Nota_Entrada->FieldByName("CHAVE_ACESSO_NFE")->Value()),
                               true);
    };

  b_mde->OnClick = [this](TObject* s) { b_mdeClick(s); };
  btnIgnorarImportacao->OnClick = [this](TObject* s) { btnIgnorarImportacaoClick(s); };
  btnDesfazerIgnorarImportacao->OnClick = [this](TObject* s) {
    btnDesfazerIgnorarImportacaoClick(s);
  };
  cbExibiDocumentosImportacaoXmllgnorada->OnClick = [this](TObject* s) {
    cbExibiDocumentosImportacaoXmllgnoradaClick(s);
  };
  btnSelecionarTodos->OnClick = [this](TObject*) { MarcaImportacaoXml(1); };
  btnDesmarcarTodos->OnClick = [this](TObject*) { MarcaImportacaoXml(0); };
  btnInverterSelecao->OnClick = [this](TObject*) { InverteSelecaoImportacaoXml(); };
}

// ------------------------------------------------------------------------------ the list

void TF_Nota_Entrada_Novo::CompletaCTeImportacaoXML() {
  data::TQuery& q = *Q_ImportacaoXML;
  if (data::TField* total = q.FindField("VALORTOTAL")) total->SetDisplayFormat("###,###,##0.00");
  data::TField* xml = q.FindField("XML_CTE");
  if (!xml || q.IsEmpty()) return;
  data::TField* especie = q.FieldByName("ESPECIE");
  data::TField* cnpj = q.FieldByName("CNPJ");
  data::TField* nome = q.FieldByName("NOMEEMITENTE");
  data::TField* valor = q.FieldByName("VALORTOTAL");
  // Only the CT-e rows are read, and only those with a stored XML are parsed.
  std::vector<int> cte;
  for (int i = 0; i < q.RecordCount(); ++i) {
    data::TRowPeek peek(q, i);
    if (Txt(especie->Value()) == "CTE" && !xml->IsNull()) cte.push_back(i);
  }
  if (cte.empty()) return;
  q.DisableControls();
  for (int i : cte) {
    q.SetRecNo(i + 1);
    const destinados::TEmitenteCTe e = destinados::LeEmitenteCTe(xml->AsString());
    if (!e.Cnpj.empty()) q.TakeStoredValue(cnpj, rtl::Variant(e.Cnpj));
    if (!e.Nome.empty()) q.TakeStoredValue(nome, rtl::Variant(e.Nome));
    if (valor->IsNull() && !e.ValorPrestacao.empty())
      q.TakeStoredValue(valor, Numero(e.ValorPrestacao));
  }
  q.First();
  q.EnableControls();
}

void TF_Nota_Entrada_Novo::AdicionaResultado(const std::string& texto, TColor cor,
                                             TFontStyles estilo) {
  redtResultado->AddLine(texto, cor, estilo);
  // The newest line in view, painted before the next step of a long action.
  redtResultado->SetSelStart(static_cast<int>(redtResultado->Text().size()));
  Application->ProcessMessages();
}

namespace {

int Conta(data::TQuery& q, bool soAutorizadas) {
  if (!q.Active()) return 0;
  int n = 0;
  for (int i = 0; i < q.RecordCount(); ++i) {
    data::TRowPeek linha(q, i);
    const rtl::Variant check = q.FieldByName("CHECK")->Value();
    if (check.IsNull() || check.AsInteger() != 1) continue;
    if (soAutorizadas &&
        rtl::UpperCase(rtl::Trim(q.FieldByName("SITUACAO")->AsString())) != "AUTORIZADA")
      continue;
    ++n;
  }
  return n;
}

}  // namespace

int TF_Nota_Entrada_Novo::QuantidadeSelecionada() const {
  return Conta(*Q_ImportacaoXML, false);
}

int TF_Nota_Entrada_Novo::QuantidadeSelecionadaAutorizada() const {
  return Conta(*Q_ImportacaoXML, true);
}

std::string TF_Nota_Entrada_Novo::ValidaSituacaoNota(const std::string& situacao) {
  return rtl::UpperCase(situacao) == "CANCELADA"
             ? "Operação não permitida, a Nota está Cancelada."
             : std::string();
}

// ------------------------------------------------------------------------------ selection

void TF_Nota_Entrada_Novo::MarcaImportacaoXml(int valor) {
  data::TQuery& q = *Q_ImportacaoXML;
  if (!q.Active() || q.IsEmpty()) return;
  const data::TBookmark atual = q.GetBookmark();
  q.DisableControls();
  for (q.First(); !q.Eof(); q.Next()) {
    q.Edit();
    q.FieldByName("CHECK")->SetAsInteger(valor < 0 ? (q.FieldByName("CHECK")->AsInteger() == 1 ? 0 : 1)
                                                   : valor);
    q.Post();
  }
  q.GotoBookmark(atual);
  q.EnableControls();
}

void TF_Nota_Entrada_Novo::InverteSelecaoImportacaoXml() {
  MarcaImportacaoXml(-1);
}

void TF_Nota_Entrada_Novo::ValidaEspecieSelecionada(const std::string& especie) {
  data::TQuery& q = *Q_ImportacaoXML;
  bool mistura = false;
  for (int i = 0; i < q.RecordCount() && !mistura; ++i) {
    data::TRowPeek linha(q, i);
    mistura = q.FieldByName("CHECK")->AsInteger() == 1 && Campo(q, "ESPECIE") != especie;
  }
  if (!mistura) return;
  AdicionaResultado("Não é permitido selecionar NF-e e CTe simultaneamente!", clRed);
  q.Edit();
  q.FieldByName("CHECK")->SetAsInteger(0);
  q.Post();
}

// ------------------------------------------------------------------------------ manifestation

void TF_Nota_Entrada_Novo::ConectaEdoc() {
  Q_ParametrosEDoc->Close();
  Q_ParametrosEDoc->ParamByName("CODIGO_EMPRESA")->SetAsFloat(static_cast<double>(EmpresaOuAtual()));
  Q_ParametrosEDoc->Open();
  const destinados::TParametrosEdoc p = destinados::LeParametrosEdoc(*Q_ParametrosEDoc);
  vFusoHorarioEdoc = p.Fuso;
  const std::vector<std::string> faltas = destinados::FaltasParametrosEdoc(p);
  for (const std::string& f : faltas) AdicionaResultado(f, clRed);
  if (!faltas.empty()) throw rtl::Exception(destinados::TextoHostNaoConfigurado(p.Cnpj));
  // The address only: the credentials are never written where a clerk reads.
  AdicionaResultado("Conectado no e-Doc (" + destinados::EnderecoEdoc(p.Host, p.Porta) +
                        "). CNPJ: " + p.Cnpj,
                    clBlack);
}

void TF_Nota_Entrada_Novo::b_mdeClick(TObject*) {
  data::TQuery& q = *Q_ImportacaoXML;
  if (!q.Active() || q.IsEmpty()) return;
  if (QuantidadeSelecionada() == 0) {
    AdicionaResultado("Nenhuma nota foi selecionada para Manifestar!", clRed);
    return;
  }
  ConectaEdoc();
  std::unique_ptr<TF_Notas_Destinadas_Mde> dialogo(new TF_Notas_Destinadas_Mde(this));
  dialogo->edFuso->SetText(vFusoHorarioEdoc);
  dialogo->mmChaves->Lines()->Clear();
  int quantidade = 0;
  std::string especie;
  int desacordos = 0, outros = 0;
  for (int registro : view_ImportacaoXML->VisibleRecords()) {
    data::TRowPeek linha(q, registro);
    if (q.FieldByName("CHECK")->AsInteger() != 1) continue;
    ++quantidade;
    dialogo->mmChaves->Lines()->Add(Campo(q, "CHAVE"));
    especie = Campo(q, "ESPECIE");
    if (especie == "CTE") {
      if (rtl::UpperCase(Campo(q, "MDEDESCRICAO")) == "DESACORDO")
        ++desacordos;
      else
        ++outros;
    }
  }
  redtResultado->Clear();
  if (quantidade == 0 || quantidade > 50) {
    AdicionaResultado("Selecione no mímino 1 chave e no máximo 50 chaves.", clRed);
    return;
  }
  if (especie == "CTE") {
    if (desacordos > 0 && outros > 0) {
      AdicionaResultado(
          "As chaves selecionadas estão com situação MDe Diferentes. Por favor verifique!", clRed);
      return;
    }
    dialogo->SelecionaEvento(desacordos > 0 ? destinados::kCancelamentoDesacordo
                                            : destinados::kDesacordo);
    dialogo->cbEvento->SetEnabled(false);
  } else {
    // Only the four NF-e events are offered.
    while (dialogo->cbEvento->Items()->Count() > 4)
      dialogo->cbEvento->Items()->Delete(dialogo->cbEvento->Items()->Count() - 1);
    dialogo->cbEvento->SetItemIndex(0);
  }
  if (dialogo->ShowModal() == mrOk) EnviaManifestacao(especie, *dialogo);
}

void TF_Nota_Entrada_Novo::EnviaManifestacao(const std::string& especie,
                                             TF_Notas_Destinadas_Mde& dialogo) {
  TWaitCursor cursor(crHourGlass);
  redtResultado->Clear();
  const int linhas = dialogo.mmChaves->Lines()->Count();
  ProgressBar1->SetMax(linhas > 1 ? linhas - 1 : 0);
  ProgressBar1->SetPosition(0);
  ProgressBar1->SetVisible(true);
  TFimEnvio fim{ProgressBar1};
  AdicionaResultado("", clPurple);
  const int empresa = static_cast<int>(EmpresaOuAtual());
  const std::string evento = dialogo.cbEvento->Text();
  const std::string justificativa = dialogo.mmJustificativa->Text();
  data::TDatabase& db = Database1();
  for (int i = 0; i < linhas; ++i) {
    const std::string chave = rtl::Trim((*dialogo.mmChaves->Lines())[i]);
    if (chave.empty()) continue;
    ProgressBar1->SetPosition(i);
    const std::string dataHora = destinados::DataHoraEvento(db);
    std::string resposta;
    TRetornoManager retorno;
    std::string codigo;
    bool aceito = false;
    AdicionaResultado("Chave: " + chave, clBlack);
    AdicionaResultado("Enviando MDe a Sefaz...", clBlue);
    if (especie != "CTE") {
      const int numero = destinados::NumeroEventoNFe(evento);
      std::unique_ptr<edockit::TspdNFe> nfe = CriaComponenteNFe(empresa);
      resposta = nfe->EnviarManifestacaoDestinatario(
          numero, chave, "91", RetornaFusoHorario(nfe->UF), 1, dataHora,
          numero == 3 || numero == 4 ? justificativa : std::string(), nfe->CNPJ);
      LerRetornoSefaz(resposta, retorno);
      codigo = std::to_string(numero);
      // 573: the authority had the same event already; the history lacked only the row.
      aceito = retorno.situacao == "135" || retorno.situacao == "573";
    } else {
      std::unique_ptr<edockit::TspdCTe> cte = CriaComponenteCTe(empresa);
      const std::string momento = dataHora + RetornaFusoHorario(cte->UF);
      if (evento == destinados::kCancelamentoDesacordo) {
        const destinados::TUltimoEvento ultimo = destinados::UltimoEvento(db, chave);
        if (ultimo.Evento != "X" || ultimo.Protocolo.empty()) {
          AdicionaResultado("Manifesto da Chave " + chave +
                                " - Protocolo do Desacordo não encontrado!",
                            clRed);
          continue;
        }
        resposta = cte->CancelarDesacordo(chave, momento, ultimo.Protocolo, "01");
        LerRetornoEventoCTe(resposta, retorno);
        codigo = "CX";
        aceito = retorno.situacao == "135";
      } else {
        resposta = cte->EnviarDesacordo(chave, momento, justificativa, "01");
        LerRetornoEventoCTe(resposta, retorno);
        codigo = "X";
        aceito = retorno.situacao == "135" || retorno.situacao == "631";
      }
    }
    const std::string linha =
        "Manifesto da Chave " + chave + " - " + retorno.descricaoSituacao + "!";
    if (!aceito) {
      AdicionaResultado(linha, clRed);
      continue;
    }
    const std::string protocolo = especie == "CTE" ? retorno.protocolo : std::string();
    // A duplicate the history already holds is told as what it is, and written once.
    const bool duplicado = retorno.situacao == "573" || retorno.situacao == "631";
    if (duplicado &&
        !destinados::RegistraManifestoDuplicado(db, chave, codigo, resposta, protocolo)) {
      AdicionaResultado("Manifesto da Chave " + chave +
                            " - Evento já registrado anteriormente; nada foi alterado.",
                        clBlue);
      continue;
    }
    if (!duplicado) destinados::RegistraManifesto(db, chave, codigo, resposta, protocolo);
    AdicionaResultado(linha, clGreen);
  }
}

void TF_Nota_Entrada_Novo::MostraHistoricoManifesto(const std::string& chave, bool sincronizar) {
  if (chave.empty()) return;
  std::unique_ptr<TF_HistoricoManifesto> h(new TF_HistoricoManifesto(this));
  h->Mostra(chave, sincronizar);
}

// ------------------------------------------------------------------------------ ignoring

void TF_Nota_Entrada_Novo::AlteraIgnorarImportacao(bool ignorar) {
  data::TQuery& q = *Q_ImportacaoXML;
  if (!q.Active() || q.IsEmpty()) return;
  const std::string pergunta =
      std::string("Deseja realmente ") + (ignorar ? "marcar" : "desmarcar") +
      " esse documento como \"Importação de XML ignorada\"?";
  if (MessageDlg(pergunta, mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  const bool alterado = destinados::MarcaImportacaoIgnorada(
      Database1(), q.FieldByName("ID_MDECONSULTARETORNO")->AsFloat(), ignorar);
  btnLocalizaClick(this);
  if (!alterado) AdicionaResultado(destinados::kDocumentoAlterado, clRed);
}

void TF_Nota_Entrada_Novo::btnIgnorarImportacaoClick(TObject*) {
  AlteraIgnorarImportacao(true);
}

void TF_Nota_Entrada_Novo::btnDesfazerIgnorarImportacaoClick(TObject*) {
  AlteraIgnorarImportacao(false);
}

void TF_Nota_Entrada_Novo::cbExibiDocumentosImportacaoXmllgnoradaClick(TObject* Sender) {
  const bool ignorados = cbExibiDocumentosImportacaoXmllgnorada->Checked();
  btnIgnorarImportacao->SetVisible(!ignorados);
  btnDesfazerIgnorarImportacao->SetVisible(ignorados);
  btnLocalizaClick(Sender);
}
