// What showing an inbound note sets up, the locks by situation, content and import, and the
// page change with its saves and the database's generation of tax lines, items and costs.
#include <cmath>
#include <utility>
#include <vector>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "inbound/ImportacaoNotaEntrada.h"
#include "inbound/detail/ConsultasNotaEntradaDetalhe.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}
double Num(const rtl::Variant& v) {
  if (v.IsNull()) return 0;
  try {
    return v.AsFloat();
  } catch (const std::exception&) {
    return 0;
  }
}
int Inteiro(const rtl::Variant& v) {
  return static_cast<int>(Num(v));
}

void Habilita(TWinControl* c, bool habilita) {
  c->SetEnabled(habilita);
  c->SetColor(habilita ? kCorEditavel : kCorSomenteLeitura);
}

void PoeSomenteLeitura(TControl* c, bool somenteLeitura) {
  if (auto* e = dynamic_cast<TCustomEdit*>(c)) e->SetReadOnly(somenteLeitura);
  if (auto* d = dynamic_cast<TDBDateEdit*>(c)) d->SetReadOnly(somenteLeitura);
}

bool FocaSePuder(TWinControl* c) {
  if (!c || !c->Enabled() || !c->CanFocus()) return false;
  try {
    c->SetFocus();
  } catch (const rtl::Exception&) {
    return false;
  }
  return true;
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::ReabreDaNota(data::TQuery& q) {
  q.Close();
  if (&q == Q_DivergenciaRecepcaoFisicaDet) PreparaComponentesRecepcao();
  for (const char* p :
       {"SEQUENCIAL_NOTA_ENTRADA", "P_SEQUENCIAL_NOTA_ENTRADA", "P_SEQUENCIAL_NOTA"})
    if (data::TParam* par = q.Params().FindParam(p)) par->SetAsFloat(SequencialNota());
  q.Open();
}

void TF_Nota_Entrada_Detalhe_Novo::FormShow(TObject* Sender) {
  data::TQuery& nota = *MainTable;
  auto valor = [&nota](const char* c) { return nota.FieldByName(c)->Value(); };
  const std::string situacao = Situacao();
  const bool novaNota = nota.State() == data::dsInsert;

  // 1.
  V_Carrega_CPF_CNPJ = false;
  v_credito_icms_ativo_permanente = 0;
  v_larguracoluna = 193;
  SetWindowState(wsMaximized);
  OnCommit = [this](bool excluindo) { EnviaReclassificacaoWebhook(excluindo); };
  utiliza_registroc100 = vObrigatorioTituloPagar = vRealizaApontamentoRetornoNotaRemessa = 0;
  FirstTabField = DBEdit1;
  vCGCFornecedorold = Txt(valor("CODIGO_FORNECEDOR"));
  pnlPageControl2->SetHeight(95);
  // 2.
  TF_DetailGrid2::FormShow(Sender);
  // 3.
  utilizaQuantidadeCaixa = vNFE_Produtor_Rural = vNF_Frete = 0;
  auxT = novaNota ? 0 : 1;
  v_codigo_cliente_old = Num(valor("CODIGO_CLIENTE"));
  v_codigo_fornecedor_old = Num(valor("CODIGO_FORNECEDOR"));
  GERAR_ITEM_ENTRADA = Inteiro(LeConfiguracao("GERAR_ITEM_ENTRADA"));
  // 4.
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA")->SetValue(valor("CODIGO_EMPRESA"));
  Q_Parametros->Open();
  // 5.
  for (data::TQuery* q : {Q_NotaEntradaAnexos, Q_Ordem_Compra_Entregue, Q_Titulo_Pagar,
                          Q_Item_Entrada, Q_Frete_Nota, Q_Grid_Tributacao})
    ReabreDaNota(*q);
  qryTipoLigacao->Close();
  qryTipoLigacao->Open();
  qryGrupoTensao->Close();
  qryGrupoTensao->Open();
  controlaAbaEnergia();
  Q_Grid_Tributacao->FieldByName("BASE_CALCULO")->SetDisplayFormat("#,###,###,##0.00");
  Q_Grid_Tributacao->FieldByName("IMPOSTO_CREDITADO")->SetDisplayFormat("#,###,###,##0.00");
  Q_Grid_Tributacao->FieldByName("ALIQUOTA")->SetDisplayFormat("#,###,###,##0.0000");
  // A note without tax lines has no nature yet, whatever the window showed before.
  Edit1->SetText(Q_Grid_Tributacao->IsEmpty()
                     ? std::string()
                     : Txt(Q_Grid_Tributacao->FieldByName("CODIGO_NATUREZA_OPERACAO")->Value()));
  // 6.
  ReabreDaNota(*Q_Outra_Tributacao);
  for (data::TQuery* q : {Q_DistribuicaoCusto, q_DocumentosRelacionados}) ReabreDaNota(*q);
  Q_TipoDocRelacionados->Close();
  Q_TipoDocRelacionados->Open();
  // 7.
  HabilitaControles(tsDocumentosRelacionados, situacao != "F" && situacao != "C");
  MostraDocumentosRelacionados();
  // 8.
  ReabreDaNota(*Q_Total_Custo);
  ReabreDaNota(*Q_NotaEntradaInvoice);
  // 9.
  if (!rtl::Trim(Edit1->Text()).empty() && MainTable->State() == data::dsEdit && Edit1->CanFocus())
    MostraNatureza(false);
  else
    Label32->SetCaption("");
  // 10.
  PageControl1->SetActivePage(TabSheetItens);
  pgcConferencia->SetActivePage(tbsDivergenciaNota);
  // 11.
  const bool complemento = Inteiro(LeConfiguracao("VISUALIZA_NUMERO_COMPLEMENTO")) == 1;
  DBEdit30->SetVisible(complemento);
  Label29->SetVisible(complemento);
  if (Inteiro(LeConfiguracao("DOCUMENTO_NOTA_ENTRADA")) == 1) {
    DBEdit25->SetVisible(true);
    Label29->SetVisible(DBEdit30->Visible());
    DBEdit25->SetLeft(240);
    DBEdit25->SetTabOrder(3);
    DBEdit30->SetLeft(316);
    DBEdit30->SetTabOrder(4);
  } else {
    DBEdit25->SetVisible(false);
    Label29->SetVisible(false);
    DBEdit30->SetLeft(240);
    DBEdit30->SetTabOrder(3);
    DBEdit25->SetLeft(316);
    DBEdit25->SetTabOrder(4);
  }
  // 12.
  tbsContabil->SetTabVisible(Inteiro(LeConfiguracao("UTILIZA_OBJETO_CUSTO_ENTRADA")) == 1);
  // 13.
  const bool origemR = Txt(valor("ORIGEM")) == "R";
  for (TControl* b :
       std::vector<TControl*>{b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento})
    b->SetEnabled(!origemR && v_credito_icms_ativo_permanente == 0);
  grdTitulo->SetEnabled(true);
  GroupBox1->SetEnabled(!origemR);
  b_add_item->SetEnabled(!origemR);
  b_exclui_item->SetEnabled(!origemR);
  // 14.
  DBEdit28Exit(this);
  // 15.
  if (novaNota) {
    for (TWinControl* c : std::vector<TWinControl*>{DBEdit28, DBEdit31}) Habilita(c, true);
    b_categoria->SetEnabled(true);
    b_moeda->SetEnabled(true);
    for (TWinControl* c : std::vector<TWinControl*>{DBEdit28, DBEdtCNPJPessoa, DBEdit4, DBEdit25,
                                                    DBEdit30, DBEdit33, DBEdit34})
      if (FocaSePuder(c)) break;
  } else {
    for (TWinControl* c : std::vector<TWinControl*>{DBEdit28, DBEdit31}) Habilita(c, false);
    b_categoria->SetEnabled(false);
    b_moeda->SetEnabled(false);
    if (!FocaSePuder(DBEdit4)) PageControl1->SetActivePage(TabSheetItens);
  }
  // 16.
  b_baixar->SetEnabled(situacao == "V" && !b_reabrir->Enabled());
  BaixarDivergencias1->SetEnabled(situacao == "V");
  ReabrirDivergencias1->SetEnabled(false);
  b_conferir_nota->SetEnabled(situacao != "C" && situacao != "R");
  btnProtocolo->SetEnabled(situacao == "F");
  Protocolo1->SetEnabled(situacao == "F");
  // 17.
  if (nota.State() == data::dsEdit) numero_antigo = Num(valor("NOTA_ENTRADA"));
  // 18.
  const rtl::Variant dataCusto = LeConfiguracao("DATA_SISTEMA_CUSTO_NE");
  if (novaNota) {
    GrCusto->SetVisible(!dataCusto.IsNull());
    if (!dataCusto.IsNull()) {
      grdTitulo->SetEnabled(true);
      for (TControl* b :
           std::vector<TControl*>{b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento})
        b->SetEnabled(false);
      for (TMenuItem* m : {AdicionaVencimento1, ModificaVencimento1, ExcluiVencimento1})
        m->SetEnabled(false);
    }
  } else {
    GrCusto->SetVisible(!dataCusto.IsNull() && !valor("DATA_ENTRADA").IsNull() &&
                        std::floor(dataCusto.AsDateTime().Value) <=
                            std::floor(valor("DATA_ENTRADA").AsDateTime().Value));
  }
  // 19.
  AplicaPlanoContas();
  // 20.
  {
    data::TQuery c(&Database1());
    c.SetSQLText(
        "SELECT NVL(OBRIGATORIO_ORDEM_COMPRA, 1) OBRIGATORIO_ORDEM_COMPRA,\n"
        "       NVL(CONTRATO_DESPESA, 0) CONTRATO_DESPESA, NVL(VALIDA_COMISSAO, 0) "
        "VALIDA_COMISSAO,\n"
        "       NVL(VALIDA_COMISSAO_COMPRA, 0) VALIDA_COMISSAO_COMPRA,\n"
        "       NVL(VALIDA_FECHAMENTO_FRETE_COMPRA, 0) VALIDA_FECHAMENTO_FRETE_COMPRA,\n"
        "       NVL(SOLICITAR_BOLETIM_OCORRENCIA, 0) SOLICITAR_BOLETIM_OCORRENCIA,\n"
        "       NVL(EXIGE_ORDEM_ABASTECIMENTO, 0) EXIGE_ORDEM_ABASTECIMENTO,\n"
        "       NVL(EFD_REGISTROC100, 0) EFD_REGISTROC100,\n"
        "       NVL(OBRIGATORIO_TITULO_PAGAR, 0) OBRIGATORIO_TITULO_PAGAR,\n"
        "       NVL(REALIZAR_APONTAMENTO_RET_REM, 0) REALIZAR_APONTAMENTO_RET_REM\n"
        "  FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA");
    c.ParamByName("CATEGORIA")->SetValue(valor("SEQUENCIAL_CATEGORIA_ENTRADA"));
    c.Open();
    auto flag = [&c](const char* nome, int padrao) {
      return c.IsEmpty() ? padrao : static_cast<int>(c.FieldByName(nome)->AsInteger());
    };
    obriga_ordem_compra = flag("OBRIGATORIO_ORDEM_COMPRA", 1);
    contrato_despesa = flag("CONTRATO_DESPESA", 0);
    valida_comissao = flag("VALIDA_COMISSAO", 0) == 1;
    valida_comissao_compra = flag("VALIDA_COMISSAO_COMPRA", 0) == 1;
    valida_fechamento_frete_compra = flag("VALIDA_FECHAMENTO_FRETE_COMPRA", 0) == 1;
    solicita_boletim_ocorrencia = flag("SOLICITAR_BOLETIM_OCORRENCIA", 0);
    exige_ordem_abastecimento = flag("EXIGE_ORDEM_ABASTECIMENTO", 0);
    utiliza_registroc100 = flag("EFD_REGISTROC100", 0);
    vObrigatorioTituloPagar = flag("OBRIGATORIO_TITULO_PAGAR", 0);
    vRealizaApontamentoRetornoNotaRemessa = flag("REALIZAR_APONTAMENTO_RET_REM", 0);
  }
  // 21.
  const bool editando = nota.State() == data::dsEdit;
  SpeedButton8->SetEnabled(editando && solicita_boletim_ocorrencia == 1);
  SpeedButton9->SetEnabled(editando && solicita_boletim_ocorrencia == 1);
  // 22.
  {
    data::TQuery w(&Database1());
    w.SetSQLText("SELECT NVL(ATIVO, 0) FROM ZELTA_GER.GRUPO_WORKFLOW WHERE ID_TABELA_BASE = 1");
    w.Open();
    utiliza_workflow = w.IsEmpty() ? 0 : static_cast<int>(w.Fields()[0]->AsInteger());
  }
  panel_Solicitante->SetVisible(utiliza_workflow == 1 && obriga_ordem_compra == 0 &&
                                contrato_despesa == 0);
  // 23.
  if (tbsTransporte->TabVisible()) {
    const bool placa = Inteiro(valor("UTILIZA_PLACA")) == 1;
    for (TControl* c : std::vector<TControl*>{DBEditPlaca, DBEditUFPlaca, lblPlaca})
      c->SetVisible(placa);
  }
  // 24.
  if (valida_comissao) {
    PnlContaCorrente->SetVisible(true);
    Pnl_FechamentoComissaEntidade->SetVisible(false);
  } else if (valida_comissao_compra || valida_fechamento_frete_compra) {
    PnlContaCorrente->SetVisible(false);
    Pnl_FechamentoComissaEntidade->SetVisible(true);
    Pnl_FechamentoComissaEntidade->SetTop(0);
    lblFechamentoComissaoEntidade->SetCaption(valida_comissao_compra ? "Fechamento Comissão Compra"
                                                                     : "Fechamento Frete Compra");
  } else {
    PnlContaCorrente->SetVisible(false);
    Pnl_FechamentoComissaEntidade->SetVisible(false);
  }
  // 25.
  for (data::TQuery* q : {Q_BO, Q_OrdemAbastecimento, qryOrdCompAnimais}) ReabreDaNota(*q);
  valida_ordem_compra_animais = true;
  new_despesas_acessorias = old_despesas_acessorias = Num(valor("DESPESAS_ACESSORIAS"));
  new_total_produtos = old_total_produtos = Num(valor("TOTAL_PRODUTOS"));
  new_descontos = old_descontos = Num(valor("DESCONTOS"));
  {
    // The note's discount only while no item carries one.
    data::TQuery d(&Database1());
    d.SetSQLText(
        "SELECT NVL(SUM(VALOR_DESCONTO_ITEM), 0) FROM ZELTA_MAT.ITEM_ENTRADA"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :N");
    d.ParamByName("N")->SetAsFloat(SequencialNota());
    d.Open();
    Habilita(DBEdit8, d.Fields()[0]->AsFloat() == 0);
  }
  // 26.
  {
    data::TQuery& cfg = *lista_->Q_ConfigZelta;
    const bool iva = cfg.Active() && !cfg.IsEmpty() &&
                     Num(cfg.FieldByName("CODIGO_PAIS_EMPRESA")->Value()) == 5860;
    if (TcxGridDBColumn* c = viewItens->GetColumnByFieldName("VALOR_TOTAL"))
      c->Caption = iva ? "IVA" : "Valor Total";
    GrIcmsIpi->SetCaption(iva ? "IVA" : "ICMS/IPI/PIS/COFINS/ISS");
  }
  // 27.
  if (Txt(valor("TIPO_ENTIDADE")) == "E") {
    nota.FieldByName("NOTA_ENTRADA")->SetDisplayFormat("");
    nota.FieldByName("NOTA_ENTRADA")->SetEditMask("");
  }
  // 28.
  ReabreDaNota(*Q_VerificaNotasReferenciadas);
  Q_CartaFrete->Close();
  if (valor("SEQUENCIAL_CARTA_FRETE").IsNull()) {
    gbCartaFrete->SetVisible(false);
  } else {
    Q_CartaFrete->ParamByName("SEQUENCIAL_CARTA_FRETE")->SetValue(valor("SEQUENCIAL_CARTA_FRETE"));
    Q_CartaFrete->Open();
    auto cf = [this](const char* c) { return Txt(Q_CartaFrete->FieldByName(c)->Value()); };
    lblCartaFreteCTe->SetCaption("Chave CTe: " + cf("CHAVE_CTE") + "   Número CTe: " +
                                 cf("NUMERO_CTE") + "   Valor CTe: " + cf("VALOR_CTE"));
    lblCartaFrete->SetCaption("Carta Frete: " + cf("SEQUENCIAL_CARTA_FRETE") +
                              "   Valor: " + cf("VALOR_CARTA_FRETE"));
    lblCartaFreteEmpresa->SetCaption(cf("CODIGO_EMPRESA") + " - " + cf("RAZAO_SOCIAL"));
    gbCartaFrete->SetVisible(true);
  }
  // 29.
  alternaDicasPessoa();
  habilitaDesabilitaCampos();
  if (!NotaSomenteLeitura()) ativaDesativaTela(true);
  exibePageControlInferior();
  Q_EspecieSerie->Close();
  Q_EspecieSerie->Open();
  // 30.
  if (GRB_RegraFinanceira->Visible()) {
    data::TQuery b(&Database1());
    b.SetSQLText(
        "SELECT COUNT(*) FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
        "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO\n"
        "  JOIN ZELTA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
        " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :N AND E.TIPO = 'CT'");
    b.ParamByName("N")->SetAsFloat(SequencialNota());
    b.Open();
    cxDB_RegraFinanceira->SetEnabled(b.Fields()[0]->AsInteger() == 0);
  }
  // 31.
  v_codigo_modelo_documento_old = Txt(valor("CODIGO_MODELO_DOCUMENTO"));
  v_sequencial_categoria_entrada_old = Num(valor("SEQUENCIAL_CATEGORIA_ENTRADA"));
  ErroChaveAcessoSefaz = "N";
  v_ChaveAcessoNfe.clear();
  SincronizaTecnoSpeed = 0;
  SBResultadoSefazOk->SetVisible(false);
  SBResultadoSefazErro->SetVisible(false);
  SBConsultaSEFAZ->SetEnabled(false);
  SBSinconizaSEFAZ->SetEnabled(false);
  exibeConsultaChaveAcesso();
  verificaPropriedadeRural();
  // 32.
  VerificaHistoricoOC();
  // 33.
  if (encontrouDivergencia) {
    PageControl1->SetActivePage(TabSheetConferencia);
    PageControl1Change(PageControl1);
  }
  // 34.
  V_Carrega_CPF_CNPJ = true;
  // 35. The situation as the list read it.
  if (Txt(valor("SITUACAO_NOTA")) == "O") {
    habilitaTelaAnalise(false);
    ativaDesativaTela(false);
    b_conferir_nota->SetCaption("&Fechar Nota");
    FecharNota1->SetCaption("Fechar Nota");
  } else {
    habilitaTelaAnalise(true);
  }
  if (NotaSomenteLeitura() && Txt(valor("SITUACAO_NOTA")) != "O") ativaDesativaTela(false);
  // 36.
  if (ImportandoXML && contrato_despesa == 1) {
    if (!nota.Editing()) nota.Edit();
    nota.FieldByName("NUMERO_TITULO")->SetValue(NumeroTituloImportacao);
  }
  // 37.
  const bool compensacao =
      Inteiro(Q_Parametros->IsEmpty()
                  ? rtl::Variant()
                  : Q_Parametros->FieldByName("UTILIZA_COMPENSACAO_FINANCEIRA")->Value()) == 1 &&
      Inteiro(valor("DEVOLUCAO")) == 0;
  tbsTituloReceber->SetTabVisible(compensacao);
  pgcTitulos->SetVisible(compensacao);
  GrCusto->SetHeight(static_cast<int>(std::lround(TabSheetCusto->Height() / 2.0)));
  if (compensacao) {
    ReabreDaNota(*Q_Titulo_Compensacao);
    GrTitulo->SetParent(tbsTituloPagar);
    GrTitulo->SetCaption("");
  } else {
    GrTitulo->SetCaption(" Títulos a Pagar ");
    GrTitulo->SetParent(TabSheetCusto);
  }
  // 38.
  {
    data::TQuery r(&Database1());
    r.SetSQLText(
        "SELECT NVL(RESSARCIMENTO_AUTOMATICO, 'N') FROM ZELTA_MAT.PARAMETRO_MATERIAIS"
        " WHERE CODIGO_EMPRESA = :EMPRESA");
    r.ParamByName("EMPRESA")->SetValue(valor("CODIGO_EMPRESA"));
    r.Open();
    V_Ressarcimento_Automatico = r.IsEmpty() ? "" : Txt(r.Fields()[0]->Value());
  }
  // The distribution's delete and the payable commands follow the lines and totals once the
  // rest of the show or page change has set the buttons.
  if (Q_DistribuicaoCusto->Active()) Q_DistribuicaoCustoAfterScroll(*Q_DistribuicaoCusto);
  if (Q_Total_Custo->Active()) Q_Total_CustoAfterOpen(*Q_Total_Custo);
  MarcaFuncoesIndisponiveis();
  verificaWorkflow();
}

// ---------------------------------------------------------------------- editing rules

void TF_Nota_Entrada_Detalhe_Novo::ativaDesativaTela(bool status) {
  const std::string situacao = Situacao();
  // 1.
  const bool analise = situacao == "O";
  b_conferir_nota->SetCaption(status || analise ? "&Fechar Nota" : "&Reabrir Nota");
  FecharNota1->SetCaption(status || analise ? "Fechar Nota" : "Reabrir Nota");
  // 2.
  for (TWinControl* c : std::vector<TWinControl*>{
           Panel1, Panel7, gbPesquisaItem, grdItens, Panel8, grdTributacao, Panel13,
           grdOutraTributacao, Panel12, grdFrete, panelFrete, pnDistribuicaoFinanceiraTopo, Panel16,
           grdCusto, grdTitulo, pgcTitulos, Panel35, Panel3})
    HabilitaControles(c, status);
  cbPesquisaItem->SetEnabled(status);
  b_del_tributacao->SetEnabled(status);
  Edit1->SetEnabled(status);
  // 3.
  if (status && v_credito_icms_ativo_permanente == 1)
    for (TControl* b :
         std::vector<TControl*>{b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento})
      b->SetEnabled(false);
  // 4.
  for (TWinControl* c :
       std::vector<TWinControl*>{TabSheetConferencia, TabSheetEquipamento, TabInvoice, Panel26})
    HabilitaControles(c, status);
  // 5.
  if (situacao != "F") {
    const rtl::Variant manual =
        MainTable ? BuscaValor("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "PERMITIR_DIGITACAO_MANUAL",
                               "SEQUENCIAL_CATEGORIA_ENTRADA",
                               MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value())
                  : rtl::Variant();
    HabilitaControles(tsDocumentosRelacionados, Txt(manual) == "1");
  }
  // 6.
  pnTopoEsquerdo->SetEnabled(status);
  HabilitaControles(Panel22, status);
  // 7.
  if (!status) {
    b_modifica_item->SetEnabled(true);
    b_ModificaCusto->SetEnabled(true);
    b_modifica_vencimento->SetEnabled(v_credito_icms_ativo_permanente == 0);
  }
  // 8.
  b_baixar->SetEnabled(situacao == "V" && !b_reabrir->Enabled());
  BaixarDivergencias1->SetEnabled(situacao == "V");
  ReabrirDivergencias1->SetEnabled(false);
  btnProtocolo->SetEnabled(situacao == "F");
  Protocolo1->SetEnabled(situacao == "F");
  // 9.
  const bool contrato = situacao == "A" || situacao == "D";
  for (TControl* c :
       std::vector<TControl*>{edtContrato, btnContrato, edtParcela, btnParcela, edtDataVencimento})
    c->SetEnabled(contrato);
  // 10.
  if (Q_Outra_Tributacao->Active() && !Q_Outra_Tributacao->IsEmpty()) {
    const bool manual = Txt(Q_Outra_Tributacao->FieldByName("ORIGEM")->Value()) != "A";
    b_modifica_tributacao->SetEnabled(manual);
    if (!manual) b_del_tributacao->SetEnabled(false);
  }
  // 11.
  const bool importada = MainTable && Inteiro(MainTable->FieldByName("IMPORTADA")->Value()) == 1;
  const bool nova = MainTable && MainTable->State() == data::dsInsert;
  if (!importada || nova) {
    if (contrato) b_add_ordem->SetEnabled(true);
  } else if (MainTable && MainTable->State() == data::dsEdit) {
    for (TWinControl* c :
         std::vector<TWinControl*>{panel_propriedade, Panel25, tbsTransporte, tbsContabil,
                                   tbsEnergia, PnRecepcao, PnlContaCorrente})
      HabilitaControles(c, false);
    b_add_item->SetEnabled(false);
    const char primeira = situacao.empty() ? ' ' : situacao[0];
    if (primeira != 'C' && primeira != 'F' && primeira != 'O' && primeira != 'R') {
      DBEdit27->SetEnabled(true);
      DBEdit27->SetReadOnly(false);
    }
    b_add_ordem->SetEnabled(false);
    groupOrdemCompraAnimais->SetEnabled(true);
  }
  // 12. The order buttons act only while their group is enabled (their actions come with the
  // purchase orders).
  btnAdicionaOc->SetEnabled(groupOrdemCompraAnimais->Enabled());
  btnExcluiOc->SetEnabled(groupOrdemCompraAnimais->Enabled());
  HabilitaProcessar();
  MarcaFuncoesIndisponiveis();
}

void TF_Nota_Entrada_Detalhe_Novo::habilitaDesabilitaCampos() {
  if (!Q_Item_Entrada->Active()) ReabreDaNota(*Q_Item_Entrada);
  if (!Q_Titulo_Pagar->Active()) ReabreDaNota(*Q_Titulo_Pagar);
  const bool travada = !Q_Item_Entrada->IsEmpty() || !Q_Titulo_Pagar->IsEmpty();
  for (TControl* c : std::vector<TControl*>{DBEdit4, DBEdit25, DBEdit30, DBEdit1, DBEdtCNPJPessoa,
                                            DBEdit31, DBEdit2, DBEdit3, DBDateEdit1, dbDataEmissao})
    c->SetEnabled(!travada);
  PoeSomenteLeitura(DBDateEdit1, travada);
  PoeSomenteLeitura(dbDataEmissao, travada);
  if (!travada) DBEdit4->SetEnabled(DBEdit28->Enabled());
}

void TF_Nota_Entrada_Detalhe_Novo::habilitaTelaAnalise(bool enable) {
  pnTopoEsquerdo->SetEnabled(enable);
  B_Grava->SetEnabled(enable);
  // Lifting the lock gives the closing and protocol buttons back only as far as the note's
  // situation allows them (a cancelled or denied note is not closed, only a closed one has a
  // protocol).
  const std::string situacao = Situacao();
  b_conferir_nota->SetEnabled(enable && situacao != "C" && situacao != "R");
  btnProtocolo->SetEnabled(enable && situacao == "F");
  for (TComponent* c : ComponentList()) {
    if (auto* t = dynamic_cast<TTabSheet*>(c)) {
      if (t != TabSheetConferencia && t != tbsDivergenciaCompra && t != TabSheetItens)
        t->SetEnabled(enable);
    } else if (auto* g = dynamic_cast<TGroupBox*>(c)) {
      g->SetEnabled(enable);
    }
  }
  b_EnviarAnalise->SetEnabled(true);
  MarcaFuncoesIndisponiveis();
}

void TF_Nota_Entrada_Detalhe_Novo::exibePageControlInferior() {
  pnlPageControl2->SetVisible(tbsTransporte->TabVisible() || tbsContabil->TabVisible() ||
                              tbsEnergia->TabVisible());
}

void TF_Nota_Entrada_Detalhe_Novo::GravaEEdita() {
  if (!MainTable->Editing()) MainTable->Edit();
  Grava();
  if (!MainTable->Editing()) MainTable->Edit();
}

// ------------------------------------------------------------------------ page change

void TF_Nota_Entrada_Detalhe_Novo::PageControl1Change(TObject*) {
  TTabSheet* ativa = PageControl1->ActivePage();
  const std::string situacao = Situacao();
  // 1.
  ReabreDaNota(*Q_VerificaNotasReferenciadas);
  // 2. Tax lines the database makes once for a note without any.
  if (ativa == TabSheetImpostos && GrIcmsIpi->Visible()) {
    data::TQuery t(&Database1());
    t.SetSQLText(
        "SELECT COUNT(*) FROM ZELTA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N");
    t.ParamByName("N")->SetAsFloat(SequencialNota());
    t.Open();
    if (t.Fields()[0]->AsInteger() == 0)
      ExecutaGeracao(
          "BEGIN ZELTA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM(:sequencial_nota); END;",
          SequencialNota());
    data::TQuery n(&Database1());
    n.SetSQLText(notaentrada::kSqlNaturezasTributacao);
    n.ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(SequencialNota());
    n.Open();
    Edit1->Items()->Clear();
    for (; !n.Eof(); n.Next()) Edit1->Items()->Add(Txt(n.Fields()[0]->Value()));
    Edit1->SetText(Edit1->Items()->Count() > 0 ? Edit1->Items()->Get(0) : "");
    if (Edit1->Text().empty()) Label32->SetCaption("");
    atualizaGridTributacao();
  }
  // 3. Items the database makes from the purchase orders, once, after the header is saved.
  if (ativa == TabSheetItens) {
    ReabreDaNota(*Q_Item_Entrada);
    if (Q_Item_Entrada->IsEmpty() && GERAR_ITEM_ENTRADA == 1) {
      if (situacao != "F") GravaEEdita();
      ExecutaGeracao("BEGIN ZELTA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA(:sequencial_nota); END;",
                     SequencialNota());
      ReabreDaNota(*Q_Item_Entrada);
    }
    cbPesquisaItem->SetItemIndex(0);
    edtPesquisaItem->SetText("");
    if (TabSheetItens->Enabled() && edtPesquisaItem->CanFocus()) edtPesquisaItem->SetFocus();
    if (TcxGridDBColumn* c = viewItens->GetColumnByFieldName("NOTA_REMESSA"))
      c->SetVisible(vRealizaApontamentoRetornoNotaRemessa == 1);
  }
  // 4.
  habilitaDesabilitaCampos();
  // 5.
  if (ativa == TabSheetConferencia) {
    // The components' level only for a note with composite products.
    const bool compostos = existemItensCompostos();
    view_RecepcaoFisica->SetDetail(compostos ? view_RecepcaoFisicaDet : nullptr, "CODIGO_MATERIAL",
                                   "CODIGO_MATERIAL_PAI");
    for (data::TQuery* q : {Q_Compra, Q_DivergenciaRecepcaoFisica, Q_DivergenciaRecepcaoFisicaDet})
      ReabreDaNota(*q);
    pgcConferenciaChange(pgcConferencia);
  }
  // 6.
  if (ativa == TabSheetEquipamento) ReabreDaNota(*Q_HistoricoEquip);
  // 7. The costs of a freight note, after the note is saved.
  if (ativa == TabSheetCusto) {
    // A refused save leaves the clerk on the items, where nothing needs the note stored.
    try {
      if (situacao != "F") GravaEEdita();
    } catch (...) {
      PageControl1->SetActivePage(TabSheetItens);
      throw;
    }
    const rtl::Variant dataCusto = LeConfiguracao("DATA_SISTEMA_CUSTO_NE");
    const rtl::Variant entrada = MainTable->FieldByName("DATA_ENTRADA")->Value();
    const bool custo =
        !dataCusto.IsNull() && !entrada.IsNull() &&
        std::floor(dataCusto.AsDateTime().Value) <= std::floor(entrada.AsDateTime().Value);
    GrCusto->SetVisible(custo);
    if (custo)
      ExecutaGeracao(
          "BEGIN ZELTA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_NOTA_FRETE(:sequencial_nota); END;",
          SequencialNota());
    ReabreDaNota(*Q_DistribuicaoCusto);
    ReabreDaNota(*Q_Total_Custo);
    if (tbsTituloReceber->TabVisible()) ReabreDaNota(*Q_Titulo_Compensacao);
  }
  // 8.
  if (Q_Grid_Tributacao->Active() && !Q_Grid_Tributacao->IsEmpty())
    b_exclui_tributacao->SetEnabled(Txt(Q_Grid_Tributacao->FieldByName("ORIGEM")->Value()) != "A");
  // 9.
  if (auxT == 0) {
    const bool titulos = Q_Titulo_Pagar->Active() && !Q_Titulo_Pagar->IsEmpty();
    DBDateEdit1->SetEnabled(!titulos);
    PoeSomenteLeitura(DBDateEdit1, titulos);
  }
  // 10.
  if (ativa == TabSheetImpostos) ReabreDaNota(*Q_Outra_Tributacao);
  // 11.
  if (!NotaSomenteLeitura())
    ativaDesativaTela(true);
  else if (Txt(MainTable->FieldByName("SITUACAO_NOTA")->Value()) != "O")
    ativaDesativaTela(false);
  Panel13->SetVisible(false);
  // The whole tax panel was just enabled: the delete follows the current line again.
  ds_grid_tributacaoDataChange();
  // 12.
  if (ativa == TabSheetCusto) ReabreDaNota(*Q_Titulo_Pagar);
  // 13.
  if (ativa == tsDocumentosRelacionados) AtivaDocumentosRelacionados();
  // The distribution's delete and the payable commands follow the lines and totals once the
  // rest of the show or page change has set the buttons.
  if (Q_DistribuicaoCusto->Active()) Q_DistribuicaoCustoAfterScroll(*Q_DistribuicaoCusto);
  if (Q_Total_Custo->Active()) Q_Total_CustoAfterOpen(*Q_Total_Custo);
  MarcaFuncoesIndisponiveis();
  verificaWorkflow();
}
