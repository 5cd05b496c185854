// The billing main window: launching the e-documents, the MDF-e and consultation tabs.
#include "billing/run/U_Faturamento.h"

#include <algorithm>
#include <optional>

#include "frame/routines/Consulta.h"
#include "billing/run/BoletosRomaneio.h"
#include "billing/run/ConsultaNFe.h"
#include "billing/run/ConsultasFaturamento.h"
#include "billing/detail/DetalheRomaneio.h"
#include "billing/run/EdicaoRomaneio.h"
#include "billing/run/ExpedicaoPedido.h"
#include "billing/run/FaturamentoRomaneio.h"
#include "billing/run/FechamentoRomaneio.h"
#include "billing/run/GerenciadorEdocFaturamento.h"
#include "billing/run/ListaMDFe.h"
#include "edoc/manager/U_ControleTipoDocumento.h"
#include "billing/detail/U_FaturamentoAntecipadoContainer.h"
#include "billing/run/U_DistribuicaoZavarudi.h"
#include "billing/run/U_DistribuicaoZavarudiPeso.h"
#include "billing/run/OrdemEntrega.h"
#include "billing/run/U_Faturamento_Impressao_Parametros.h"
#include "billing/run/U_Gera_Nota_Saida.h"
#include "frame/reports/U_Preview.h"
#include "billing/detail/U_Faturamento_Agrupar_Romaneios.h"
#include "billing/detail/U_Faturamento_Detalhe.h"
#include "billing/run/U_Nota_Faturada.h"
#include "billing/detail/VerificaPeso.h"
#include "freight/U_IntegracaoMonitoramentoViagens.h"
#include "frame/reports/ChamadaExportacao.h"
#include "frame/routines/ClienteInadimplente.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/LinhasAlteradas.h"
#include "frame/forms/U_Login_Confirmacao.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "frame/services/Webhooks.API.Reclassificacao.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Vcl.h"
#include "billing/run/U_Faturamento_Componentes.h"

using namespace vcl;
using namespace montagem_faturamento;

void TF_Faturamento::MontaMDFe() {
  auto* filtros = Painel(this, tbsMDFe, "pnlFiltrosMDFe", alTop, 76);
  Rotulo(this, filtros, "lblPeriodoMDFe", "Período", 8, 13, 56);
  comboPeriodoMDfe = Novo<TComboBox>(this, filtros, "comboPeriodoMDfe");
  comboPeriodoMDfe->SetStyle(csDropDownList);
  for (const char* p : kPeriodos) comboPeriodoMDfe->Items()->Add(p);
  comboPeriodoMDfe->SetItemIndex(pHoje);
  comboPeriodoMDfe->SetBounds(66, 9, 180, 26);
  comboPeriodoMDfe->OnSelect = [this](TObject*) { comboPeriodoMDfeCloseUp(); };
  pnDataMDFe = Novo<TPanel>(this, filtros, "pnDataMDFe");
  pnDataMDFe->SetBevelOuter(bvNone);
  pnDataMDFe->SetBounds(254, 4, 306, 36);
  pnDataMDFe->SetVisible(false);
  Rotulo(this, pnDataMDFe, "lblDataIniMDFe", "De", 0, 9, 24);
  DataIniMDFe = Novo<TcxDateEdit>(this, pnDataMDFe, "DataIniMDFe");
  DataIniMDFe->SetBounds(26, 5, 120, 26);
  Rotulo(this, pnDataMDFe, "lblDataFimMDFe", "Até", 154, 9, 28);
  DataFimMDFe = Novo<TcxDateEdit>(this, pnDataMDFe, "DataFimMDFe");
  DataFimMDFe->SetBounds(182, 5, 120, 26);
  auto caixa = [this, filtros](const char* nome, const char* caption, TColor cor, int x) {
    TCheckBox* c = CaixaSituacao(this, filtros, nome, caption, cor, x, 110);
    c->SetTop(44);
    c->OnClick = [this](TObject*) {
      if (Visible()) B_Localiza->Click();
    };
    return c;
  };
  cbSemMDFe = caixa("cbSemMDFe", "Sem MDFe", clRed, 8);
  cbSemMDFe->SetChecked(true);
  cbMDFeAbertos = caixa("cbMDFeAbertos", "Abertos", clBlack, 122);
  cbMDFeEmitidos = caixa("cbMDFeEmitidos", "Emitidos", clHighlight, 236);
  cbMDFeDenegados = caixa("cbMDFeDenegados", "Denegados", clGray, 350);
  cbMDFeCancelados = caixa("cbMDFeCancelados", "Cancelados", TColor(0x2492FF), 464);
  cbMDFeEncerrados = caixa("cbMDFeEncerrados", "Encerrados", clGreen, 578);
  auto* botoes = Painel(this, tbsMDFe, "pnlBotoesMDFe", alBottom, 44);
  btnGerarMDFe = Botao(this, botoes, "btnGerarMDFe", "&Gerar MDFe",
                       "Gerar o MDFe do romaneio selecionado", 8, 8, 120);
  btnGerarMDFe->OnClick = [this](TObject* s) { btnGerarMDFeClick(s); };
  b_eDocMDFe = Botao(this, botoes, "b_eDocMDFe", "e&Doc", "Abrir gerenciador eDoc", 134, 8, 110);
  b_eDocMDFe->OnClick = [this](TObject* s) { b_eDocMDFeClick(s); };

  grdMDFe = Novo<TcxGrid>(this, tbsMDFe, "grdMDFe");
  grdMDFe->SetAlign(alClient);
  grdMDFeDBTableView1 = new TcxGridDBTableView(this);
  grdMDFeDBTableView1->SetName("grdMDFeDBTableView1");
  grdMDFeDBTableView1->SetDataSource(DS_MDFe);
  grdMDFeDBTableView1->KeyFieldNames = "SEQUENCIAL_ROMANEIO";
  TcxGridDBTableView* v = grdMDFeDBTableView1;
  ColunaMarca(v, "SELECAO");
  Coluna(v, "SEQUENCIAL_ROMANEIO", "Romaneio", 72, taRightJustify);
  Coluna(v, "DATA_ROMANEIO", "Data", 130, taCenter);
  Coluna(v, "OBS_ROMANEIO", "Observações", 0);  // as wide as the loads' observations
  Coluna(v, "CODIGO_TRANSPORTADORA", "Transportadora", 96, taRightJustify);
  Coluna(v, "NOME_TRANSPORTADORA", "Razão Social", 220);
  Coluna(v, "PLACA_VEICULO", "Placa", 72);
  Coluna(v, "SITUACAO_DESCRICAO", "Situação MDFe", 100);
  Coluna(v, "MODELO_CODIGO_DOCUMENTO", "Mod.", 44, taCenter);
  Coluna(v, "ESPECIE", "Esp.", 44, taCenter);
  Coluna(v, "NUMERO_MDFE", "Documento", 80, taRightJustify);
  Coluna(v, "SERIE", "Série", 44, taCenter);
  Coluna(v, "DESC_FORMA_EMISSAO", "Modo", 90);
  Coluna(v, "DATA_EMISSAO", "Emissão", 130, taCenter);
  Coluna(v, "EMITENTE_RAZAO_SOCIAL", "Emitente", 200);
  Coluna(v, "TOTAL_VALOR_MERCADORIA_TRANSP", "Valor Total", 96, taRightJustify);
  Coluna(v, "TOTAL_PESO_BRUTO_CARGA", "Peso Total", 90, taRightJustify);
  Coluna(v, "ID_MDFE", "Chave", 10, taLeftJustify, false);
  Coluna(v, "SITUACAO_MDFE", "SITUACAO_MDFE", 10, taLeftJustify, false);
  // Each row in the colour of its situation's box.
  v->OnCustomDrawCell = [this](TcxGridDBTableView*, TcxGridDBColumn*, bool selecionada,
                               TCellStyle& estilo) {
    if (selecionada) {
      estilo.Color = kCorSelecao;
      estilo.FontColor = clWhite;
      return;
    }
    const std::string s = Q_MDFe->FieldByName("SITUACAO_MDFE")->AsString();
    TCheckBox* caixa = s == "D" || s == "P" ? cbMDFeAbertos
                       : s == "A"           ? cbMDFeEmitidos
                       : s == "G"           ? cbMDFeDenegados
                       : s == "C"           ? cbMDFeCancelados
                       : s == "E"           ? cbMDFeEncerrados
                       : rtl::Trim(Q_MDFe->FieldByName("ID_MDFE")->AsString()).empty() ? cbSemMDFe
                                                                                       : nullptr;
    estilo.FontColor = caixa ? caixa->Font().Color : clBlack;
  };
  grdMDFe->SetActiveView(v);
}

void TF_Faturamento::comboPeriodoMDfeCloseUp() {
  if (comboPeriodoMDfe->ItemIndex() == pPersonalizado) {
    pnDataMDFe->SetVisible(true);
    if (DataIniMDFe->CanFocus()) DataIniMDFe->SetFocus();
    return;
  }
  pnDataMDFe->SetVisible(false);
  if (comboPeriodoMDfe->CanFocus()) comboPeriodoMDfe->SetFocus();
  B_Localiza->Click();
}

void TF_Faturamento::AtualizaMDFe() {
  DefocusControl();
  if (grdMDFe->CanFocus()) grdMDFe->SetFocus();
  AplicaPeriodo(comboPeriodoMDfe, DataIniMDFe, DataFimMDFe, Q_MDFe);
  DerivaEmpresa();
  TFiltroMDFe f;
  f.Inicio = DataIniMDFe->Date();
  f.Fim = DataFimMDFe->Date();
  f.Empresa = EmpresaEscolhida();
  f.SemMDFe = cbSemMDFe->Checked();
  f.Abertos = cbMDFeAbertos->Checked();
  f.Emitidos = cbMDFeEmitidos->Checked();
  f.Denegados = cbMDFeDenegados->Checked();
  f.Cancelados = cbMDFeCancelados->Checked();
  f.Encerrados = cbMDFeEncerrados->Checked();
  AbreListaMDFe(*Q_MDFe, f);
}

std::vector<std::int64_t> TF_Faturamento::RomaneiosMarcadosMDFe() {
  std::vector<std::int64_t> r;
  if (!Q_MDFe->Active()) return r;
  for (int i : grdMDFeDBTableView1->VisibleRecords()) {
    data::TRowPeek peek(*Q_MDFe, i);
    if (Q_MDFe->FieldByName("SELECAO")->AsString() == "1")
      r.push_back(Q_MDFe->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger());
  }
  return r;
}

void TF_Faturamento::btnGerarMDFeClick(TObject*) {
  std::vector<std::int64_t> marcados = RomaneiosMarcadosMDFe();
  if (marcados.empty()) Para({tmAviso, "", "Não foi selecionado um Romaneio para gerar o MDFe."});
  if (marcados.size() > 1)
    Para({tmAviso, "", "É permitido selecionar apenas 1 romaneio para gerar o MDFe."});
  if (!Q_MDFe->Locate("SEQUENCIAL_ROMANEIO", rtl::Variant(static_cast<long long>(marcados[0]))))
    return;
  if (!Q_MDFe->FieldByName("ID_MDFE")->IsNull())
    Para({tmAviso, "", "Para gerar o MDFe o Romaneio deve estar com a situação \"Sem MDFe\"."});
  // A carrier that has the MDF-e issued in the load company's name needs the company's own
  // carrier; the message names the ticked load's carrier.
  if (Q_MDFe->FieldByName("GERAR_CONHECIMENTO_TRANSPORTE")->AsInteger() == 0 &&
      !ExisteTransportadoraDaEmpresa(EmpresaEscolhida()))
    Para({tmAviso, "",
          "Não é possível gerar o MDFe porque a transportadora \"" +
              Q_MDFe->FieldByName("CODIGO_TRANSPORTADORA")->AsString() + " - " +
              Q_MDFe->FieldByName("NOME_TRANSPORTADORA")->AsString() +
              "\" está configurada para gerar o MDFe em nome da Empresa do Romaneio e não foi "
              "encontrada uma transportadora com o mesmo CNPJ cadastrado."});
  // The load, locked, must still be without MDF-e: another workstation may have generated it
  // since the list was read.
  bool gerou = false;
  EmTransacao([&] {
    if (!TravaRomaneio(marcados[0]) ||
        !ValorConsulta("SELECT ID_MDFE FROM ZELTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R",
                       {{"R", rtl::Variant(static_cast<long long>(marcados[0]))}})
             .IsNull())
      return;
    GeraMDFeRomaneio(marcados[0]);
    gerou = true;
  });
  if (!gerou) {
    B_Localiza->Click();
    Para({tmAviso, "", "Para gerar o MDFe o Romaneio deve estar com a situação \"Sem MDFe\"."});
  }
  MessageDlg("Operação concluída.", mtInformation, {mbOK});
  B_Localiza->Click();
}

void TF_Faturamento::b_eDocMDFeClick(TObject*) {
  std::vector<std::int64_t> marcados = RomaneiosMarcadosMDFe();
  if (marcados.empty()) Para({tmAviso, "", "Selecione um romaneio para continuar!"});
  LimpaClausulaIn(16);
  for (std::int64_t r : marcados) {
    Q_MDFe->Locate("SEQUENCIAL_ROMANEIO", rtl::Variant(static_cast<long long>(r)));
    const std::string id = rtl::Trim(Q_MDFe->FieldByName("ID_MDFE")->AsString());
    if (id.empty())
      Para({tmAviso, "",
            "Para continuar todos os romaneios selecionados devem estar com situação diferente "
            "de \"Sem MDFe\"."});
    InsereClausulaIn(
        16, rtl::Variant(static_cast<long long>(Q_MDFe->FieldByName("ID_MDFE")->AsInteger())));
  }
  try {
    GerenciadorEdoc(2, static_cast<double>(EmpresaEscolhida()))->gerenciarMDFe();
  } catch (...) {
    SetexibindoNotasPaineis(0);
    throw;
  }
  SetexibindoNotasPaineis(0);
  if (FparametroControleDataFaturamento == 1) AtualizaPainel();
}

void TF_Faturamento::MontaConsulta() {
  auto* filtros = Painel(this, tbsConsulta, "pnlFiltrosConsulta", alTop, 44);
  Rotulo(this, filtros, "lblDataConsulta", "Emissão de", 8, 13, 76);
  dtInicialConsulta = Novo<TcxDateEdit>(this, filtros, "dtInicialConsulta");
  dtInicialConsulta->SetBounds(86, 9, 120, 26);
  Rotulo(this, filtros, "lblDataFinalConsulta", "até", 214, 13, 28);
  dtFinalConsulta = Novo<TcxDateEdit>(this, filtros, "dtFinalConsulta");
  dtFinalConsulta->SetBounds(244, 9, 120, 26);
  // Empty until the first refresh gives them the database's day.
  dtInicialConsulta->Clear();
  dtFinalConsulta->Clear();
  auto caixa = [this, filtros](const char* nome, const char* caption, TColor cor, int x) {
    TCheckBox* c = CaixaSituacao(this, filtros, nome, caption, cor, x, 110);
    c->OnClick = [this](TObject*) {
      if (Visible()) B_Localiza->Click();
    };
    return c;
  };
  cbAutorizadasConsulta = caixa("cbAutorizadasConsulta", "Autorizadas", clGreen, 384);
  cbCanceladasConsulta = caixa("cbCanceladasConsulta", "Canceladas", TColor(0x2492FF), 498);
  cbDenegadasConsulta = caixa("cbDenegadasConsulta", "Denegadas", clGray, 612);
  auto* botoes = Painel(this, tbsConsulta, "pnlBotoesConsulta", alBottom, 44);
  btnXMLConsulta = Botao(this, botoes, "btnXMLConsulta", "XML",
                         "Exportar o XML das notas selecionadas", 8, 8, 110);
  btnXMLConsulta->OnClick = [this](TObject* s) { btnXMLConsultaClick(s); };
  cxButton7 = Botao(this, botoes, "cxButton7", "Danfe", "Exportar o DANFE das notas selecionadas",
                    124, 8, 110);
  cxButton7->OnClick = [this](TObject* s) { cxButton7Click(s); };
  btnSelecionarTodosConsulta = BotaoPequeno(this, botoes, "btnSelecionarTodosConsulta", "Todos",
                                            "Selecionar Todos", 250, 9, 80);
  btnDesmarcarTodosConsulta = BotaoPequeno(this, botoes, "btnDesmarcarTodosConsulta", "Nenhum",
                                           "Desmarcar Todos", 334, 9, 80);
  btnInverterSelecaoConsulta = BotaoPequeno(this, botoes, "btnInverterSelecaoConsulta", "Inverter",
                                            "Inverter Seleção", 418, 9, 80);
  btnSelecionarTodosConsulta->OnClick = [this](TObject*) { SelecaoConsulta(0); };
  btnDesmarcarTodosConsulta->OnClick = [this](TObject*) { SelecaoConsulta(1); };
  btnInverterSelecaoConsulta->OnClick = [this](TObject*) { SelecaoConsulta(2); };

  gridConsulta = Novo<TcxGrid>(this, tbsConsulta, "gridConsulta");
  gridConsulta->SetAlign(alClient);
  gridConsultaDBTableView1 = new TcxGridDBTableView(this);
  gridConsultaDBTableView1->SetName("gridConsultaDBTableView1");
  gridConsultaDBTableView1->SetDataSource(DS_ConsultaNFe);
  gridConsultaDBTableView1->KeyFieldNames = "SEQUENCIAL_NOTA_SAIDA_CONSULTA";
  TcxGridDBTableView* v = gridConsultaDBTableView1;
  ColunaMarca(v, "SELECAO_EDOC");
  Coluna(v, "ORIGEM_DOC", "Origem Doc.", 90);
  Coluna(v, "SEQUENCIAL_ROMANEIO", "Romaneio", 72, taRightJustify);
  Coluna(v, "MODELO", "Modelo", 52, taCenter);
  Coluna(v, "ESPECIE", "Espécie", 56, taCenter);
  Coluna(v, "SERIE", "Série", 44, taCenter);
  Coluna(v, "NOTA_SAIDA", "Documento", 80, taRightJustify);
  Coluna(v, "DESC_SITUACAO", "Situação", 110);
  Coluna(v, "DESC_FORMA_EMISSAO", "Modo", 90);
  Coluna(v, "CATEGORIA", "Categoria", 160);
  Coluna(v, "CODIGO_CLIENTE", "Destinatário", 84, taRightJustify);
  Coluna(v, "RAZAO_SOCIAL", "Razão Social", 240);
  Coluna(v, "DATA_EMISSAO", "Emissão", 130, taCenter);
  Coluna(v, "VALOR_TOTAL", "Valor Total", 96, taRightJustify);
  Coluna(v, "CHAVE_ACESSO", "Chave de Acesso", 330);
  Coluna(v, "ID_NOTA_FISCAL_CONSULTA", "idNotaFiscalConsulta", 10, taLeftJustify, false);
  Coluna(v, "SEQUENCIAL_NOTA_SAIDA_CONSULTA", "SequencialNotaSaidaConsulta", 10, taLeftJustify,
         false);
  gridConsulta->SetActiveView(v);
}

void TF_Faturamento::AtualizaConsulta(bool peloTimer) {
  DefocusControl();
  if (gridConsulta->CanFocus()) gridConsulta->SetFocus();
  const rtl::TDateTime hoje = rtl::DateOf(DataServidor());
  if (dtInicialConsulta->Date().Value < 1) dtInicialConsulta->SetDate(hoje);
  if (dtFinalConsulta->Date().Value < 1) dtFinalConsulta->SetDate(hoje);
  if (dtFinalConsulta->Date() < dtInicialConsulta->Date()) {
    MessageDlg("Data inicial não pode ser maior que a final !", mtWarning, {mbOK});
    if (dtInicialConsulta->CanFocus()) dtInicialConsulta->SetFocus();
    Q_ConsultaNFe->Close();
    rtl::Abort();
  }
  DerivaEmpresa();
  // Only the list timer's own refresh keeps the list as it is; the clerk's always reloads.
  if (!peloTimer) {
    RecriaFiltroSituacaoConsulta(cbAutorizadasConsulta->Checked(), cbCanceladasConsulta->Checked(),
                                 cbDenegadasConsulta->Checked());
    AbreConsultaNFe(*Q_ConsultaNFe, dtInicialConsulta->Date(), dtFinalConsulta->Date(),
                    EmpresaEscolhida());
  }
  vTimerAtivo = 0;
}

void TF_Faturamento::SelecaoConsulta(int modo) {
  if (!Q_ConsultaNFe->Active() || Q_ConsultaNFe->IsEmpty()) return;
  if (modo != 2) Q_ConsultaNFe->First();
  MarcaSelecaoGrade(gridConsultaDBTableView1, *Q_ConsultaNFe, "SELECAO_EDOC",
                    "SEQUENCIAL_NOTA_SAIDA_CONSULTA", modo);
}

std::vector<std::int64_t> TF_Faturamento::NotasMarcadasConsulta() {
  std::vector<std::int64_t> notas;
  if (!Q_ConsultaNFe->Active()) return notas;
  for (int r : gridConsultaDBTableView1->VisibleRecords()) {
    data::TRowPeek peek(*Q_ConsultaNFe, r);
    if (Q_ConsultaNFe->FieldByName("SELECAO_EDOC")->AsString() != "1") continue;
    notas.push_back(Q_ConsultaNFe->FieldByName("ID_NOTA_FISCAL_CONSULTA")->AsInteger());
  }
  return notas;
}

void TF_Faturamento::btnXMLConsultaClick(TObject*) {
  ExportaConsulta(false);
}

void TF_Faturamento::cxButton7Click(TObject*) {
  ExportaConsulta(true);
}

void TF_Faturamento::ExportaConsulta(bool danfe) {
  std::vector<std::int64_t> notas = NotasMarcadasConsulta();
  if (notas.empty()) Para({tmAviso, "", "Selecione ao menos uma nota para continuar."});
  LimpaClausulaIn(22);
  for (std::int64_t n : notas) InsereClausulaIn(22, rtl::Variant(static_cast<long long>(n)));
  std::string pasta;
  if (!SelectDirectory("Selecione a pasta", "", pasta)) return;
  const int registro = Q_ConsultaNFe->RecNo();
  try {
    if (danfe)
      ExportaDanfeNotas(pasta, EmpresaEscolhida());
    else
      ExportaXmlNotas(pasta);
  } catch (...) {
    if (registro > 0) Q_ConsultaNFe->SetRecNo(registro);
    throw;
  }
  if (registro > 0) Q_ConsultaNFe->SetRecNo(registro);
  MessageDlg(danfe ? "Danfe(s) exportado(s) com sucesso!" : "XML(s) exportado(s) com sucesso!",
             mtInformation, {mbOK});
}

void TF_Faturamento::b_eDocClick(TObject*) {
  if (QtdeRomaneiosSelecionados() == 0)
    Para({tmAviso, "", "Selecione um romaneio para continuar."});
  LimpaClausulaIn(14);
  for (int r : cxGrid1DBTableView1->VisibleRecords()) {
    data::TRowPeek peek(*Q_Romaneio, r);
    if (Q_Romaneio->FieldByName("SELECAO_EDOC")->AsInteger() != 1) continue;
    const std::string tipo = Q_Romaneio->FieldByName("TIPO_ROMANEIO")->AsString();
    // The loads met before a refused one stay in the list, as the manager would find them.
    if (tipo != "F" && tipo != "I")
      Para({tmAviso, "",
            "Para continuar todos os romaneios selecionados devem estar na situação "
            "\"Faturado\" ou \"Autorizado\"."});
    InsereClausulaIn(14, rtl::Variant(static_cast<long long>(
                             Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger())));
  }
  {
    data::TQuery filhos(&Database1());
    filhos.SetSQLText(
        "SELECT R.SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO R\n"
        " WHERE R.SEQUENCIAL_ROMANEIO_MESTRE IN\n"
        "       (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 14)\n"
        " ORDER BY R.SEQUENCIAL_ROMANEIO");
    filhos.Open();
    std::vector<long long> numeros;
    for (; !filhos.Eof(); filhos.Next()) numeros.push_back(filhos.Fields()[0]->AsInteger());
    filhos.Close();
    for (long long n : numeros) InsereClausulaIn(14, rtl::Variant(n));
  }
  try {
    IImplementsEdoc* gerenciador = GerenciadorEdoc(0, static_cast<double>(EmpresaEscolhida()));
    if (FparametroControleDataFaturamento == 1)
      gerenciador->parametroControleDataFaturamento(
          FparametroControleDataFaturamento,
          rtl::FormatDateTime("dd/mm/yyyy", AdrockDateTimeEdit3_new->Date()),
          static_cast<int>(EmpresaEscolhida()));
    gerenciador->gerenciarRomaneio();
  } catch (...) {
    SetexibindoNotasPaineis(0);
    throw;
  }
  SetexibindoNotasPaineis(0);
  if (FparametroControleDataFaturamento == 1) AtualizaPainel();
  DerivaEmpresa();
  AtualizaListaRomaneios(0);
}
