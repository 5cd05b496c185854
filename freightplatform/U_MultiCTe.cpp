#include "freightplatform/U_MultiCTe.h"

#include "frame/forms/C_Global_Form.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "freightplatform/U_MultiCTeMotivoCancelamento.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;
using multicte::TCorLinha;
using multicte::TTipoPDF;

namespace {

TDBText* Valor(TForm* dono, TWinControl* pai, const char* nome, data::TDataSource* ds,
               const char* campo, int x, int y, int largura) {
  auto* t = controles::Ligado<TDBText>(dono, pai, nome, ds, campo, x, y, largura, 16);
  TFont f = t->Font();
  f.Style = fsBold;
  f.Color = clNavy;
  t->SetFont(f);
  return t;
}

TGroupBox* Grupo(TForm* dono, TWinControl* pai, const char* nome, const char* titulo, int x,
                 int largura) {
  auto* g = new TGroupBox(dono);
  g->SetName(nome);
  g->SetParent(pai);
  g->SetCaption(titulo);
  g->SetBounds(x, 4, largura, 54);
  return g;
}

TColor Cor(TCorLinha c) {
  switch (c) {
    case TCorLinha::Verde:
      return clGreen;
    case TCorLinha::Vermelho:
      return clRed;
    case TCorLinha::Preto:
      break;
  }
  return clBlack;
}

std::string Texto(const data::TDataSet& ds, const char* campo) {
  return ds.FieldByName(campo)->Value().AsString();
}

}  // namespace

TF_MultiCTe::TF_MultiCTe(TComponent* AOwner)
    : TF_Single_Form5(AOwner),
      integracao_(std::make_unique<multicte::TIntegracaoMultiCTe>(
          Database1(), []() -> data::TDatabase& { return ConexaoAutonoma(); })) {
  SetName("F_MultiCTe");
  SetCaption("Multi CTe");
  SetClientWidth(980);
  SetClientHeight(660);
  SetPosition(poScreenCenter);

  Q_Romaneio = &integracao_->Q_Romaneio;
  Q_NotasFiscais = &integracao_->Q_NotasFiscais;
  Q_DadosAPI = &integracao_->Q_DadosAPI;
  Q_RomaneioMultiCTe = &integracao_->Q_RomaneioMultiCTe;
  Q_ItemMultiCTe = &integracao_->Q_ItemMultiCTe;
  DS_Romaneio = Own<data::TDataSource>(this, "DS_Romaneio", "TDataSource");
  DS_Romaneio->SetDataSet(Q_Romaneio);
  DS_NotasFiscais = Own<data::TDataSource>(this, "DS_NotasFiscais", "TDataSource");
  DS_NotasFiscais->SetDataSet(Q_NotasFiscais);
  integracao_->Linha = [this](const std::string& t, TCorLinha c) { exibirLog(t, Cor(c)); };
  integracao_->Atualiza = [this] { integracao_->AbreConsultas(); };
  integracao_->Importa = [this](const multicte::TImportacaoCTe& d) { return ImportaComJanela(d); };

  B_Localiza =
      NovoBotaoFerramenta(this, ToolBar1, "B_Localiza", "&Localiza", "Localizar Notas Fiscais");
  B_Localiza->OnClick = [this](TObject* s) { B_LocalizaClick(s); };

  pnlCabecalho = new TPanel(this);
  pnlCabecalho->SetName("pnlCabecalho");
  pnlCabecalho->SetParent(this);
  pnlCabecalho->SetAlign(alTop);
  pnlCabecalho->SetHeight(74);
  pnlCabecalho->SetCaption("");
  controles::Rotulo(this, pnlCabecalho, "Romaneio", 12, 8, 96);
  txtRomaneio =
      Valor(this, pnlCabecalho, "txtRomaneio", DS_Romaneio, "SEQUENCIAL_ROMANEIO", 110, 8, 120);
  controles::Rotulo(this, pnlCabecalho, "Transportador", 12, 29, 96);
  txtTransportador = Valor(this, pnlCabecalho, "txtTransportador", DS_Romaneio,
                           "DESCRICAO_TRANSPORTADOR", 110, 29, 400);
  controles::Rotulo(this, pnlCabecalho, "Placa", 12, 50, 96);
  txtPlaca = Valor(this, pnlCabecalho, "txtPlaca", DS_Romaneio, "PLACA_VEICULO", 110, 50, 120);
  controles::Rotulo(this, pnlCabecalho, "Sitação Carga", 260, 8, 100);
  txtSituacaoCarga = Valor(this, pnlCabecalho, "txtSituacaoCarga", DS_Romaneio,
                           "DESCR_SIT_CARGA_MULTICTE", 364, 8, 330);
  gbMDFeCabecalho = new TGroupBox(this);
  gbMDFeCabecalho->SetName("gbMDFeCabecalho");
  gbMDFeCabecalho->SetParent(pnlCabecalho);
  gbMDFeCabecalho->SetCaption("MDFe");
  gbMDFeCabecalho->SetAlign(alRight);
  gbMDFeCabecalho->SetWidth(250);
  controles::Rotulo(this, gbMDFeCabecalho, "Número", 10, 22, 64);
  txtMDFeNumero = Valor(this, gbMDFeCabecalho, "txtMDFeNumero", DS_Romaneio,
                        "MDFE_DESCRICAO_NUMERO", 78, 22, 160);
  controles::Rotulo(this, gbMDFeCabecalho, "Situação", 10, 44, 64);
  txtMDFeSituacao = Valor(this, gbMDFeCabecalho, "txtMDFeSituacao", DS_Romaneio,
                          "MDFE_DESCRICAO_SITUACAO", 78, 44, 160);

  gbProgresso = new TGroupBox(this);
  gbProgresso->SetName("gbProgresso");
  gbProgresso->SetParent(this);
  gbProgresso->SetCaption("Progresso");
  gbProgresso->SetAlign(alBottom);
  gbProgresso->SetHeight(170);
  RichProgresso = new TRichEdit(this);
  RichProgresso->SetName("RichProgresso");
  RichProgresso->SetParent(gbProgresso);
  RichProgresso->SetAlign(alClient);
  RichProgresso->SetReadOnly(true);

  pnlOperacoes = new TPanel(this);
  pnlOperacoes->SetName("pnlOperacoes");
  pnlOperacoes->SetParent(this);
  pnlOperacoes->SetAlign(alBottom);
  pnlOperacoes->SetHeight(64);
  pnlOperacoes->SetCaption("");
  gbOperacoes = Grupo(this, pnlOperacoes, "gbOperacoes", "Operações", 8, 286);
  btnEnviarNFe = controles::Botao(this, gbOperacoes, "btnEnviarNFe", "Envia", 10, 20, 84);
  btnResolveNFe = controles::Botao(this, gbOperacoes, "btnResolveNFe", "Resolve", 100, 20, 84);
  btnCancelaNFe = controles::Botao(this, gbOperacoes, "btnCancelaNFe", "Cancela", 190, 20, 84);
  gbCTe = Grupo(this, pnlOperacoes, "gbCTe", "CTe", 304, 196);
  btnVisualizaCTe = controles::Botao(this, gbCTe, "btnVisualizaCTe", "Visualizar", 10, 20, 84);
  btnImprimeCTe = controles::Botao(this, gbCTe, "btnImprimeCTe", "Imprimir", 100, 20, 84);
  gbMDFe = Grupo(this, pnlOperacoes, "gbMDFe", "MDFe", 510, 196);
  btnVisualizaMDFe = controles::Botao(this, gbMDFe, "btnVisualizaMDFe", "Visualizar", 10, 20, 84);
  btnImprimeMDFe = controles::Botao(this, gbMDFe, "btnImprimeMDFe", "Imprimir", 100, 20, 84);
  // Until the load is read, nothing can be done with it.
  for (TButton* b : {btnEnviarNFe, btnResolveNFe, btnCancelaNFe, btnVisualizaCTe, btnImprimeCTe,
                     btnVisualizaMDFe, btnImprimeMDFe})
    b->SetEnabled(false);

  pnlSelecao = new TPanel(this);
  pnlSelecao->SetName("pnlSelecao");
  pnlSelecao->SetParent(this);
  pnlSelecao->SetAlign(alBottom);
  pnlSelecao->SetHeight(36);
  pnlSelecao->SetCaption("");
  b_SelecionarTodos =
      controles::Botao(this, pnlSelecao, "b_SelecionarTodos", "Selecionar Todos", 8, 5, 136);
  b_DesmarcarTodos =
      controles::Botao(this, pnlSelecao, "b_DesmarcarTodos", "Desmarcar Todos", 150, 5, 136);
  b_InverterSelecao =
      controles::Botao(this, pnlSelecao, "b_InverterSelecao", "Inverter Seleção", 292, 5, 136);
  b_SelecionarTodos->SetHint("Selecionar Todos");
  b_DesmarcarTodos->SetHint("Desmarcar Todos");
  b_InverterSelecao->SetHint("Inverter Seleção");
  for (TButton* b : {b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao}) b->SetShowHint(true);

  auto* v = new TcxGridDBBandedTableView(this);
  cxGrid1DBBandedTableView1 = v;
  v->SetName("cxGrid1DBBandedTableView1");
  v->SetDataSource(DS_NotasFiscais);
  v->KeyFieldNames = "ID_NOTA_FISCAL";
  v->Sorting = false;
  const int notas = v->AddBand("Notas Fiscais Emitidas");
  const int multi = v->AddBand("MultiCTe");
  struct TColuna {
    const char* campo;
    const char* titulo;
    int largura;
    int banda;
    TAlignment alinhamento;
  };
  const TColuna colunas[] = {
      {"MODELO", "Mod.", 40, notas, taCenter},
      {"ESPECIE", "Esp", 44, notas, taCenter},
      {"SERIE", "Série", 44, notas, taCenter},
      {"NUMERO_DOCUMENTO", "Documento", 80, notas, taRightJustify},
      {"SITUACAO_NOTA", "Situação", 110, notas, taLeftJustify},
      {"CODIGO_ENTIDADE_DEST", "Destinatário", 84, notas, taRightJustify},
      {"NOME_DEST", "Razão Social", 230, notas, taLeftJustify},
      {"NUMERO_PEDIDO", "Pedido", 70, notas, taRightJustify},
      {"ID_NOTA_FISCAL", "ID_NOTA_FISCAL", 60, notas, taRightJustify},
      {"ID_ITEM_MULTICTE", "ID_ITEM_MULTICTE", 60, notas, taRightJustify},
      {"CTE_INTEGRADO", "Integrado", 64, multi, taCenter},
  };
  for (const TColuna& c : colunas) {
    TcxGridDBColumn* col = v->CreateColumn();
    col->FieldName = c.campo;
    col->Caption = c.titulo;
    col->Width = c.largura;
    col->Editing = false;
    col->Alignment = c.alinhamento;
    col->SetBandIndex(c.banda);
  }
  v->GetColumnByFieldName("ID_NOTA_FISCAL")->SetVisible(false);
  v->GetColumnByFieldName("ID_ITEM_MULTICTE")->SetVisible(false);
  TcxGridDBColumn* sel = v->CreateColumn();
  sel->FieldName = "SEL";
  sel->Caption = " ";
  sel->Width = 30;
  sel->CheckBox = true;
  sel->ValueChecked = "1";
  sel->ValueUnchecked = "0";
  sel->SetBandIndex(multi);
  const TColuna cte[] = {
      {"CTE_NUMERO", "CTe", 64, multi, taRightJustify},
      {"DESCRICAO_CTE_SITUACAO", "Situação CTe", 104, multi, taLeftJustify},
  };
  for (const TColuna& c : cte) {
    TcxGridDBColumn* col = v->CreateColumn();
    col->FieldName = c.campo;
    col->Caption = c.titulo;
    col->Width = c.largura;
    col->Editing = false;
    col->Alignment = c.alinhamento;
    col->SetBandIndex(c.banda);
  }
  cxGrid1 = new TcxGrid(this);
  cxGrid1->SetName("cxGrid1");
  cxGrid1->SetParent(this);
  cxGrid1->SetAlign(alClient);
  cxGrid1->SetActiveView(v);

  btnEnviarNFe->OnClick = [this](TObject* s) { btnEnviarNFeClick(s); };
  btnResolveNFe->OnClick = [this](TObject* s) { btnResolveNFeClick(s); };
  btnCancelaNFe->OnClick = [this](TObject* s) { btnCancelaNFeClick(s); };
  btnVisualizaCTe->OnClick = [this](TObject* s) { btnVisualizaCTeClick(s); };
  btnImprimeCTe->OnClick = [this](TObject* s) { btnImprimeCTeClick(s); };
  btnVisualizaMDFe->OnClick = [this](TObject* s) { btnVisualizaMDFeClick(s); };
  btnImprimeMDFe->OnClick = [this](TObject* s) { btnImprimeMDFeClick(s); };
  b_SelecionarTodos->OnClick = [this](TObject* s) { b_SelecionarTodosClick(s); };
  b_DesmarcarTodos->OnClick = [this](TObject* s) { b_DesmarcarTodosClick(s); };
  b_InverterSelecao->OnClick = [this](TObject* s) { b_InverterSelecaoClick(s); };
}

TF_MultiCTe::~TF_MultiCTe() {
  // The grid lets go of the queries before they go with the integration.
  DS_NotasFiscais->SetDataSet(nullptr);
  DS_Romaneio->SetDataSet(nullptr);
}

void TF_MultiCTe::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
}

void TF_MultiCTe::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  B_Localiza->SetLeft(0);
  B_Sair->SetLeft(B_Localiza->Left() + B_Localiza->Width() + 1);
  integracao_->SequencialRomaneio = SequencialRomaneio;
  B_LocalizaClick(this);
}

void TF_MultiCTe::FormDestroy(TObject* Sender) {
  TF_Single_Form5::FormDestroy(Sender);
}

void TF_MultiCTe::exibirLog(const std::string& texto, TColor cor) {
  RichProgresso->AddLine(texto, cor, cor == clBlack ? TFontStyles{0} : TFontStyles{fsBold});
  if (RichProgresso->CanFocus()) RichProgresso->SetFocus();
  Application->ProcessMessages();
}

void TF_MultiCTe::B_LocalizaClick(TObject*) {
  integracao_->SequencialRomaneio = SequencialRomaneio;
  if (!integracao_->AbreConsultas()) return;
  const bool registrada = integracao_->Registrada();
  btnEnviarNFe->SetCaption(registrada ? "Reenvia" : "Envia");
  btnEnviarNFe->SetEnabled(true);
  btnResolveNFe->SetEnabled(registrada);
  btnCancelaNFe->SetEnabled(registrada);
  // Decided here only: the rows were just read, the first one speaks for the CT-e.
  Q_NotasFiscais->First();
  const bool cte = !Q_NotasFiscais->IsEmpty() && Texto(*Q_NotasFiscais, "CTE_SITUACAO") == "A";
  btnVisualizaCTe->SetEnabled(cte);
  btnImprimeCTe->SetEnabled(cte);
  const bool mdfe = Texto(*Q_Romaneio, "MDFE_SITUACAO") == "A";
  btnVisualizaMDFe->SetEnabled(mdfe);
  btnImprimeMDFe->SetEnabled(mdfe);
}

void TF_MultiCTe::Acao(const std::function<void()>& acao, bool atualiza) {
  if (emAcao_) return;
  TControl* const controles[] = {btnEnviarNFe,      btnResolveNFe,     btnCancelaNFe,
                                 btnVisualizaCTe,   btnImprimeCTe,     btnVisualizaMDFe,
                                 btnImprimeMDFe,    b_SelecionarTodos, b_DesmarcarTodos,
                                 b_InverterSelecao, B_Localiza};
  bool habilitados[std::size(controles)];
  for (size_t i = 0; i < std::size(controles); ++i) {
    habilitados[i] = controles[i]->Enabled();
    controles[i]->SetEnabled(false);
  }
  struct Restaura {
    TF_MultiCTe* j;
    TControl* const* c;
    bool* h;
    size_t n;
    ~Restaura() {
      for (size_t i = 0; i < n; ++i) c[i]->SetEnabled(h[i]);
      j->emAcao_ = false;
    }
  };
  emAcao_ = true;
  {
    Restaura restaura{this, controles, habilitados, std::size(controles)};
    acao();
  }
  if (atualiza) B_LocalizaClick(this);
}

void TF_MultiCTe::btnEnviarNFeClick(TObject*) {
  Acao([this] {
    RichProgresso->Clear();
    integracao_->Envia(btnEnviarNFe->Caption() == "Reenvia");
  });
}

void TF_MultiCTe::btnResolveNFeClick(TObject*) {
  if (!btnResolveNFe->Enabled()) return;
  Acao([this] {
    const std::int64_t protocolo = integracao_->ProtocoloCarga();
    struct Fecha {
      multicte::TIntegracaoMultiCTe& i;
      std::int64_t p;
      ~Fecha() { i.AtualizaSituacaoSilenciosa(p); }
    } fecha{*integracao_, protocolo};
    integracao_->Resolve();
  });
}

void TF_MultiCTe::btnCancelaNFeClick(TObject*) {
  if (!btnCancelaNFe->Enabled()) return;
  Acao([this] {
    const std::int64_t protocolo = integracao_->ProtocoloCarga();
    auto* motivo = Create<TF_MultiCTeMotivoCancelamento>(this);
    if (motivo->ShowModal() == mrOk) {
      try {
        integracao_->SolicitarCancelamento(protocolo, motivo->Motivo(), UsuarioAtual());
      } catch (const std::exception& e) {
        exibirLog("", clBlack);
        exibirLog(std::string("Erro no cancelamento da Carga. (\r\n") + e.what() + "\r\n)", clRed);
      }
    }
    integracao_->AtualizaSituacaoSilenciosa(protocolo);
  });
}

void TF_MultiCTe::VisualizarImprimirPDF(bool imprimir, TTipoPDF tipo) {
  const std::string documento = tipo == TTipoPDF::CTe ? "CTe" : "MDFe";
  const std::string prefixo =
      std::string(imprimir ? "Erro ao Imprimir " : "Erro ao Visualizar ") + documento + ". (";
  Acao(
      [&] {
        try {
          const std::string arquivo = integracao_->ArquivoPDF(tipo);
          if (!(imprimir ? ImprimeArquivo(arquivo) : AbreArquivo(arquivo)))
            throw rtl::Exception(std::string("Não foi possível ") +
                                 (imprimir ? "imprimir" : "abrir") + " o arquivo " + arquivo + ".");
        } catch (const std::exception& e) {
          exibirLog("", clBlack);
          exibirLog(prefixo + "\r\n" + e.what() + "\r\n)", clRed);
        }
      },
      false);
}

void TF_MultiCTe::btnVisualizaCTeClick(TObject*) {
  if (btnVisualizaCTe->Enabled()) VisualizarImprimirPDF(false, TTipoPDF::CTe);
}

void TF_MultiCTe::btnImprimeCTeClick(TObject*) {
  if (btnImprimeCTe->Enabled()) VisualizarImprimirPDF(true, TTipoPDF::CTe);
}

void TF_MultiCTe::btnVisualizaMDFeClick(TObject*) {
  if (btnVisualizaMDFe->Enabled()) VisualizarImprimirPDF(false, TTipoPDF::MDFe);
}

void TF_MultiCTe::btnImprimeMDFeClick(TObject*) {
  if (btnImprimeMDFe->Enabled()) VisualizarImprimirPDF(true, TTipoPDF::MDFe);
}

int TF_MultiCTe::ContarSelecionados() {
  return integracao_->ContarSelecionados();
}

void TF_MultiCTe::MarcarTodos(int v) {
  integracao_->AbreNotasFiscais();
  data::TQuery& q = *Q_NotasFiscais;
  q.DisableControls();
  struct Libera {
    data::TQuery& q;
    ~Libera() {
      q.First();
      q.EnableControls();
    }
  } libera{q};
  auto marca = [&q](int valor) {
    q.Edit();
    q.FieldByName("SEL")->SetAsInteger(valor);
    q.Post();
  };
  const std::vector<int> linhas = cxGrid1DBBandedTableView1->VisibleRecords();
  if (v == 1 && linhas.size() > 50 &&
      Application->MessageBox("Deseja selecionar apenas as 50 primeiras NFe´s ?", "Atenção",
                              MB_YESNO | MB_ICONQUESTION) == IDYES) {
    for (q.First(); !q.Eof(); q.Next()) {
      const std::string s = Texto(q, "SITUACAO");
      if (s == "A" || s == "T") marca(0);
    }
    for (size_t i = 0; i < 50; ++i) {
      q.SetRecNo(linhas[i] + 1);
      marca(1);
    }
    return;
  }
  for (q.First(); !q.Eof(); q.Next()) marca(v);
}

void TF_MultiCTe::InverterSelecao() {
  data::TQuery& q = *Q_NotasFiscais;
  if (!q.Active()) return;
  std::vector<rtl::Variant> notas;
  for (int r : cxGrid1DBBandedTableView1->VisibleRecords()) {
    data::TRowPeek linha(q, r);
    notas.push_back(q.FieldByName("ID_NOTA_FISCAL")->Value());
  }
  q.DisableControls();
  for (const rtl::Variant& nota : notas) {
    if (!q.Locate("ID_NOTA_FISCAL", nota)) continue;
    const bool marcada = q.FieldByName("SEL")->AsString() == "1";
    q.Edit();
    q.FieldByName("SEL")->SetAsInteger(marcada ? 0 : 1);
    q.Post();
  }
  q.First();
  q.EnableControls();
}

void TF_MultiCTe::b_SelecionarTodosClick(TObject*) {
  MarcarTodos(1);
}

void TF_MultiCTe::b_DesmarcarTodosClick(TObject*) {
  MarcarTodos(0);
}

void TF_MultiCTe::b_InverterSelecaoClick(TObject*) {
  InverterSelecao();
}

void TF_MultiCTe::NotificarErroMultiCTE(TObject*, const std::exception& E, std::int64_t protocolo) {
  try {
    multicte::GravaLogErroMultiCTE(Database1(), protocolo, E.what());
  } catch (const std::exception&) {
  }
}

std::int64_t TF_MultiCTe::ImportaComJanela(const multicte::TImportacaoCTe& dados) {
  const multicte::TImportaCTe importa = multicte::ImportacaoCTe();
  if (!importa) throw rtl::Exception(multicte::kImportacaoIndisponivel);
  const rtl::Variant p = Q_NotasFiscais->FieldByName("PROTOCOLO_INTEGRACAO")->Value();
  const std::int64_t protocolo = p.IsNull() ? 0 : p.AsInteger();
  // Errors that reach the application while the import windows work go on the CT-e's row.
  struct Restaura {
    TExceptionEvent anterior;
    ~Restaura() { Application->OnException = anterior; }
  } restaura{Application->OnException};
  Application->OnException = [this, protocolo](TObject* Sender, const std::exception& E) {
    NotificarErroMultiCTE(Sender, E, protocolo);
  };
  return importa(Database1(), this, dados);
}

void AbreMultiCTe(TComponent* dono, std::int64_t romaneio) {
  auto* janela = Create<TF_MultiCTe>(dono);
  struct Libera {
    TF_MultiCTe* j;
    ~Libera() { j->Free(); }
  } libera{janela};
  janela->SequencialRomaneio = romaneio;
  janela->ShowModal();
}
