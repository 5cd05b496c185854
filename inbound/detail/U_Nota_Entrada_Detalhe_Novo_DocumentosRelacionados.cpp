// The tab "Documentos Relacionados" of the inbound-note detail window: the documents the note
// refers to, one kind for all of them, and the note's value apportioned over them by hand.
// Its rows are typed in "Detalhes Documentos Relacionados" and saved by that dialog.
#include <cmath>

#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}
double Num(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}
// Shown, then the save stops with the line left in the dialog.
[[noreturn]] void Recusa(const std::string& texto, TMsgDlgType tipo = mtInformation) {
  MessageDlg(texto, tipo, {mbOK});
  rtl::Abort();
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::MontaDocumentosRelacionados() {
  using controles::Coluna;
  lblTipoDocRelacionados = controles::Rotulo(this, Panel22, "lblTipoDocRelacionados", "Tipo", 8, 8, 30);
  DS_TipoDocRelacionados = Own<data::TDataSource>(this, "DS_TipoDocRelacionados", "TDataSource");
  DS_TipoDocRelacionados->SetDataSet(Q_TipoDocRelacionados);
  dbcomboTipo = controles::Ligado<TDBLookupComboBox>(this, Panel22, "dbcomboTipo",
                                                     lista_->DS_Nota_Entrada,
                                                     "TIPO_DOCUMENTOS_RELACIONADOS", 40, 4, 170);
  dbcomboTipo->KeyField = "CODIGO";
  dbcomboTipo->ListField = "DESCRICAO";
  dbcomboTipo->SetListSource(DS_TipoDocRelacionados);
  checkRateioManual = controles::Ligado<TDBCheckBox>(this, Panel22, "checkRateioManual",
                                                     lista_->DS_Nota_Entrada, "RATEIO_MANUAL",
                                                     220, 6, 120, 20);
  checkRateioManual->SetCaption("Rateio Manual");
  checkRateioManual->ValueChecked = "1";
  checkRateioManual->ValueUnchecked = "0";
  auto botao = [&](const char* nome, const char* legenda, int x) {
    auto* b = new TSpeedButton(this);
    b->SetName(nome);
    b->SetParent(Panel22);
    b->SetCaption(legenda);
    b->SetBounds(x, 4, 130, 24);
    return b;
  };
  b_addDocumentosRelacionados = botao("b_addDocumentosRelacionados", "Adiciona registro ", 350);
  B_modificaRef = botao("B_modificaRef", "Modifica registro ", 484);
  b_delDocumentosRelacionados = botao("b_delDocumentosRelacionados", "Exclui registro ", 618);
  Coluna(viewDocumentos, "VALOR_RATEIO", "Rateio", 80);
  Coluna(viewDocumentos, "ESPECIE", "Espécie", 60);
  Coluna(viewDocumentos, "SERIE", "Série", 50);
  Coluna(viewDocumentos, "NUMERO_DOCUMENTO", "Documento", 90);
  Coluna(viewDocumentos, "DATA_ENTRADA", "Data Entrada", 90);
  Coluna(viewDocumentos, "DATA_EMISSAO", "Data Emissão", 90);
  Coluna(viewDocumentos, "CLIENTE_FORNECEDOR", "Cliente/Fornecedor", 260);
  Coluna(viewDocumentos, "VALOR_TOTAL", "Valor Documento", 110);
  Coluna(viewDocumentos, "VALOR_FRETE", "Valor Frete", 90);
  Coluna(viewDocumentos, "SEQUENCIAL_ROMANEIO", "Romaneio", 80);
  PopupDocumentosRelacionados = new TPopupMenu(this);
  PopupDocumentosRelacionados->SetName("PopupDocumentosRelacionados");
  // "Modifica" of the pop-up starts a new line, as "Adiciona" does.
  NewItem(this, PopupDocumentosRelacionados->Items(), "AdicionaDocRel", "Adiciona",
          ShortCut(VK_INSERT, 0), [this](TObject* s) { b_addDocumentosRelacionadosClick(s); });
  NewItem(this, PopupDocumentosRelacionados->Items(), "ModificaDocRel", "Modifica",
          ShortCut(VK_RETURN, ssAlt), [this](TObject* s) { b_addDocumentosRelacionadosClick(s); });
  NewItem(this, PopupDocumentosRelacionados->Items(), "ExcluiDocRel", "Exclui",
          ShortCut(VK_DELETE, ssCtrl), [this](TObject* s) { b_delDocumentosRelacionadosClick(s); });
  grdDocumentos->SetPopupMenu(PopupDocumentosRelacionados);
}

void TF_Nota_Entrada_Detalhe_Novo::LigaDocumentosRelacionados() {
  data::TQuery& q = *q_DocumentosRelacionados;
  q.SetCachedUpdates(true);
  UPD_DocumentosRelacionados = std::make_unique<data::TUpdateSQL>();
  rtl::TStringList ins, mod;
  ins.SetText(
      "INSERT INTO ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS,\n"
      " SEQUENCIAL_NOTA_ENTRADA, TIPO, NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA,\n"
      " SEQUENCIAL_ROMANEIO, ID_NOTA_FISCAL_PRODUTOR, ID_RECEBIMENTO_GADO, VALOR_RATEIO, ID_CTE,\n"
      " NP_MODELO_DOCUMENTO_FISCAL, NP_ESPECIE, NP_CHAVE_ACESSO, NP_NUMERO_NOTA_FISCAL_PRODUTOR,\n"
      " NP_SERIE, NP_ID_PROPRIEDADE_RURAL, NP_ID_ENTIDADE, NP_DATA_EMISSAO)\n"
      "VALUES (:ID_NOTA_ENTRADA_DOCUMENTOS, :SEQUENCIAL_NOTA_ENTRADA, :TIPO,\n"
      " DECODE(:NOTA_ENTRADA_RELACIONADA, 0, NULL, :NOTA_ENTRADA_RELACIONADA),\n"
      " DECODE(:NOTA_SAIDA_RELACIONADA, 0, NULL, :NOTA_SAIDA_RELACIONADA),\n"
      " :SEQUENCIAL_ROMANEIO, :ID_NOTA_FISCAL_PRODUTOR, :ID_RECEBIMENTO_GADO, :VALOR_RATEIO,\n"
      " :ID_CTE, :NP_MODELO_DOCUMENTO_FISCAL, :NP_ESPECIE, :NP_CHAVE_ACESSO,\n"
      " :NP_NUMERO_NOTA_FISCAL_PRODUTOR, :NP_SERIE, :NP_ID_PROPRIEDADE_RURAL, :NP_ID_ENTIDADE,\n"
      " :NP_DATA_EMISSAO)");
  mod.SetText(
      "UPDATE ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS SET\n"
      " NOTA_ENTRADA_RELACIONADA = DECODE(:NOTA_ENTRADA_RELACIONADA, 0, NULL,"
      " :NOTA_ENTRADA_RELACIONADA),\n"
      " NOTA_SAIDA_RELACIONADA = DECODE(:NOTA_SAIDA_RELACIONADA, 0, NULL,"
      " :NOTA_SAIDA_RELACIONADA),\n"
      " SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO, VALOR_RATEIO = :VALOR_RATEIO, ID_CTE = :ID_CTE,\n"
      " NP_MODELO_DOCUMENTO_FISCAL = :NP_MODELO_DOCUMENTO_FISCAL, NP_ESPECIE = :NP_ESPECIE,\n"
      " NP_CHAVE_ACESSO = :NP_CHAVE_ACESSO,\n"
      " NP_NUMERO_NOTA_FISCAL_PRODUTOR = :NP_NUMERO_NOTA_FISCAL_PRODUTOR, NP_SERIE = :NP_SERIE,\n"
      " NP_ID_PROPRIEDADE_RURAL = :NP_ID_PROPRIEDADE_RURAL, NP_ID_ENTIDADE = :NP_ID_ENTIDADE,\n"
      " NP_DATA_EMISSAO = :NP_DATA_EMISSAO\n"
      " WHERE ID_NOTA_ENTRADA_DOCUMENTOS = :OLD_ID_NOTA_ENTRADA_DOCUMENTOS");
  UPD_DocumentosRelacionados->SetInsertSQL(ins);
  UPD_DocumentosRelacionados->SetModifySQL(mod);
  UPD_DocumentosRelacionados->SetModifyNoRowMessage(
      "O documento relacionado foi excluído por outro usuário. Feche e abra a nota novamente.");
  q.SetUpdateObject(UPD_DocumentosRelacionados.get());
  q.AfterOpen = [this](data::TDataSet& d) {
    for (const char* c : {"VALOR_TOTAL", "VALOR_FRETE", "VALOR_RATEIO"})
      d.FieldByName(c)->SetDisplayFormat(",0.00");
  };
  q.AfterInsert = [this](data::TDataSet& d) { q_DocumentosRelacionadosAfterInsert(d); };
  q.BeforePost = [this](data::TDataSet& d) { q_DocumentosRelacionadosBeforePost(d); };
  dbcomboTipo->OnCloseUp = [this](TObject* s) { dbcomboTipoCloseUp(s); };
  checkRateioManual->OnClick = [this](TObject* s) { checkRateioManualClick(s); };
  b_addDocumentosRelacionados->OnClick = [this](TObject* s) { b_addDocumentosRelacionadosClick(s); };
  B_modificaRef->OnClick = [this](TObject* s) { B_modificaRefClick(s); };
  b_delDocumentosRelacionados->OnClick = [this](TObject* s) { b_delDocumentosRelacionadosClick(s); };
  F_DocReferenciados = new TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(*this);
}

double TF_Nota_Entrada_Detalhe_Novo::CodigoParte() const {
  if (!MainTable || !MainTable->Active()) return 0;
  return Num(MainTable->FieldByName(DBEdit1->DataField())->Value());
}

// ------------------------------------------------------------------------------ set-up

void TF_Nota_Entrada_Detalhe_Novo::AjustaTipoDocumentos() {
  const bool linhas = q_DocumentosRelacionados->Active() && !q_DocumentosRelacionados->IsEmpty();
  if (linhas) {
    dbcomboTipo->SetEnabled(false);
    checkRateioManual->SetEnabled(false);
  } else {
    dbcomboTipo->SetEnabled(!NotaSomenteLeitura());
    dbcomboTipoCloseUp(dbcomboTipo);
  }
}

void TF_Nota_Entrada_Detalhe_Novo::MostraDocumentosRelacionados() {
  const bool linhas = !q_DocumentosRelacionados->IsEmpty();
  const bool ne = Txt(MainTable->FieldByName("TIPO_DOCUMENTOS_RELACIONADOS")->Value()) == "NE";
  if (linhas) {
    dbcomboTipo->SetEnabled(false);
    checkRateioManual->SetEnabled(false);
  } else {
    checkRateioManual->SetVisible(ne);
    checkRateioManual->SetEnabled(ne);
  }
  viewDocumentos->GetColumnByFieldName("VALOR_RATEIO")
      ->SetVisible(Num(MainTable->FieldByName("RATEIO_MANUAL")->Value()) == 1);
}

void TF_Nota_Entrada_Detalhe_Novo::AtivaDocumentosRelacionados() {
  if (!Q_Parametros->Active()) Q_Parametros->Open();
  if (!q_DocumentosRelacionados->IsEmpty()) {
    dbcomboTipo->SetEnabled(false);
    checkRateioManual->SetEnabled(false);
  }
  const std::string tipo = Txt(MainTable->FieldByName("TIPO_DOCUMENTOS_RELACIONADOS")->Value());
  viewDocumentos->GetColumnByFieldName("VALOR_FRETE")
      ->SetVisible(tipo == "NS" && Num(MainTable->FieldByName("EH_FRETE")->Value()) == 1 &&
                   Num(Q_Parametros->FieldByName("FECHAMENTO_FRETE_FATURAMENTO")->Value()) == 1);
  viewDocumentos->GetColumnByFieldName("DATA_EMISSAO")->SetVisible(tipo == "CT");
  viewDocumentos->GetColumnByFieldName("DATA_ENTRADA")->SetVisible(tipo != "CT");
}

void TF_Nota_Entrada_Detalhe_Novo::dbcomboTipoCloseUp(TObject*) {
  if (!MainTable || !MainTable->Active()) return;
  const std::string tipo = Txt(MainTable->FieldByName("TIPO_DOCUMENTOS_RELACIONADOS")->Value());
  if (tipo != "NE") {
    checkRateioManual->SetVisible(false);
    checkRateioManual->SetEnabled(false);
    if (Editando() && Num(MainTable->FieldByName("RATEIO_MANUAL")->Value()) != 0)
      MainTable->FieldByName("RATEIO_MANUAL")->SetAsInteger(0);
  } else {
    checkRateioManual->SetVisible(true);
    checkRateioManual->SetEnabled(!NotaSomenteLeitura());
  }
  checkRateioManualClick(checkRateioManual);
}

void TF_Nota_Entrada_Detalhe_Novo::checkRateioManualClick(TObject*) {
  // The box also clicks when the list moves, with no note in the window.
  if (!MainTable || !MainTable->Active()) return;
  viewDocumentos->GetColumnByFieldName("VALOR_RATEIO")
      ->SetVisible(Num(MainTable->FieldByName("RATEIO_MANUAL")->Value()) == 1);
}

// ------------------------------------------------------------------------------ actions

void TF_Nota_Entrada_Detalhe_Novo::b_addDocumentosRelacionadosClick(TObject*) {
  if (!b_addDocumentosRelacionados->Enabled()) return;
  if (Editando()) GravaEEdita();
  ExigeSessaoLivre();
  F_DocReferenciados->NovoRegistro(*q_DocumentosRelacionados);
  ReabreDaNota(*q_DocumentosRelacionados);
  AjustaTipoDocumentos();
}

void TF_Nota_Entrada_Detalhe_Novo::B_modificaRefClick(TObject*) {
  if (!B_modificaRef->Enabled()) return;
  data::TQuery& q = *q_DocumentosRelacionados;
  if (!q.Active() || q.IsEmpty()) return;
  // Refused in any state: no page of the dialog can show a reference nothing was found for.
  if (Txt(q.FieldByName("DESCRICAO_TIPO")->Value()) == "Inconsistência") {
    MessageDlg(
        "Operação Não Permitida! Não é possível alterar este registro pois não foi encontrado no "
        "sistema após a importação!Por favor, exclua e lance-o novamente!",
        mtWarning, {mbOK});
    return;
  }
  GravaEEdita();
  ExigeSessaoLivre();
  F_DocReferenciados->AlteraRegistro(q);
  ReabreDaNota(q);
  AjustaTipoDocumentos();
}

void TF_Nota_Entrada_Detalhe_Novo::b_delDocumentosRelacionadosClick(TObject*) {
  if (!b_delDocumentosRelacionados->Enabled()) return;
  data::TQuery& q = *q_DocumentosRelacionados;
  if (!q.Active() || q.IsEmpty()) return;
  if (MessageDlg("Confirma exclusão do registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  const rtl::Variant chave = q.FieldByName("ID_NOTA_ENTRADA_DOCUMENTOS")->Value();
  // The delete commits by itself; it would commit the clerk's other unsaved work with it.
  ExigeSessaoLivre();
  data::EmPasso(Database1(), [&] {
    data::TQuery d(&Database1());
    d.SetSQLText(
        "DELETE FROM ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE ID_NOTA_ENTRADA_DOCUMENTOS = :K");
    d.ParamByName("K")->SetAsFloat(Num(chave));
    d.ExecSQL();
  });
  ReabreDaNota(q);
  AjustaTipoDocumentos();
}

// ------------------------------------------------------------------------------ the line

double TF_Nota_Entrada_Detalhe_Novo::retornaValorPendenteRel() {
  const rtl::Variant pendente = ValorConsulta(
      "SELECT N.VALOR_TOTAL - NVL((SELECT SUM(NVL(D.VALOR_RATEIO, 0))"
      "  FROM ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS D"
      " WHERE D.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA), 0)"
      "  FROM ZELTA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N",
      {{"N", rtl::Variant(SequencialNota())}});
  return std::max(0.0, Arredonda(2, Num(pendente)));
}

void TF_Nota_Entrada_Detalhe_Novo::q_DocumentosRelacionadosAfterInsert(data::TDataSet& d) {
  d.FieldByName("ID_NOTA_ENTRADA_DOCUMENTOS")
      ->SetValue(ProximoSequencial("ZELTA_MAT.SQ_NOTA_ENTRADA_DOCUMENTOS"));
  if (Num(MainTable->FieldByName("RATEIO_MANUAL")->Value()) == 1)
    d.FieldByName("VALOR_RATEIO")->SetAsFloat(retornaValorPendenteRel());
  data::TDataSet& n = *MainTable;
  if (Txt(n.FieldByName("TIPO_DOCUMENTOS_RELACIONADOS")->Value()) != "NP") return;
  d.FieldByName("ESPECIE")->SetAsString("NFP");
  // A producer's own note proposes the producer and the property the note already names.
  const double fornecedor = Num(n.FieldByName("CODIGO_FORNECEDOR")->Value());
  const double propriedade = Num(n.FieldByName("ID_PROPRIEDADE_RURAL")->Value());
  data::TQuery e(&Database1());
  e.SetSQLText(
      "SELECT E.ID_ENTIDADE, E.CODIGO_ENTIDADE FROM ZELTA_MAT.FORNECEDOR F"
      "  JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE"
      " WHERE F.CODIGO_FORNECEDOR = :F");
  e.ParamByName("F")->SetAsFloat(fornecedor);
  e.Open();
  if (fornecedor > 0 && propriedade > 0 && !e.IsEmpty()) {
    d.FieldByName("CODIGO_ENTIDADE")->SetValue(e.FieldByName("CODIGO_ENTIDADE")->Value());
    d.FieldByName("NP_ID_ENTIDADE")->SetValue(e.FieldByName("ID_ENTIDADE")->Value());
    d.FieldByName("CLIENTE_FORNECEDOR")->SetValue(n.FieldByName("RAZAO_SOCIAL_FORNECEDOR")->Value());
    d.FieldByName("NP_ID_PROPRIEDADE_RURAL")->SetAsFloat(propriedade);
    d.FieldByName("DESC_PROPRIEDADE_RURAL")->SetValue(n.FieldByName("DESC_PROPRIEDADE_RURAL")->Value());
  } else {
    for (const char* c : {"CODIGO_FORNECEDOR", "CLIENTE_FORNECEDOR", "NP_ID_PROPRIEDADE_RURAL",
                          "DESC_PROPRIEDADE_RURAL"})
      d.FieldByName(c)->Clear();
  }
  d.FieldByName("DATA_EMISSAO")->SetValue(n.FieldByName("DATA_EMISSAO")->Value());
  d.FieldByName("TIPO")->SetAsString("P");
  d.FieldByName("NP_MODELO_DOCUMENTO_FISCAL")->SetAsInteger(4);
}

bool TF_Nota_Entrada_Detalhe_Novo::verificaNotaRelacionada(double nota, bool entrada) {
  const rtl::Variant n = ValorConsulta(
      std::string("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS"
                  " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND ") +
          (entrada ? "NOTA_ENTRADA_RELACIONADA" : "NOTA_SAIDA_RELACIONADA") + " = :K",
      {{"N", rtl::Variant(SequencialNota())}, {"K", rtl::Variant(nota)}});
  if (Num(n) == 0) return true;
  MessageDlg("Documento já relacionado!", mtInformation, {mbOK});
  return false;
}

double TF_Nota_Entrada_Detalhe_Novo::sequencial_nota(TTipo_Nota tipo) {
  data::TDataSet& l = *q_DocumentosRelacionados;
  const rtl::Variant numero(Num(l.FieldByName("NUMERO_DOCUMENTO")->Value()));
  data::TQuery q(&Database1());
  if (tipo == TTipo_Nota::tn_Saida) {
    q.SetSQLText(
        "SELECT SEQUENCIAL_NOTA_SAIDA, SITUACAO FROM ZELTA_MAT.NOTA_SAIDA WHERE NOTA_SAIDA = :N"
        " AND (:ROM IS NULL OR SEQUENCIAL_ROMANEIO = :ROM)"
        " AND (:SERIE IS NULL OR SERIE = :SERIE) AND (:ESPECIE IS NULL OR ESPECIE = :ESPECIE)");
  } else {
    q.SetSQLText(
        "SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.SITUACAO FROM ZELTA_MAT.NOTA_ENTRADA N"
        "  LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR"
        "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
        " WHERE N.NOTA_ENTRADA = :N AND (:SERIE IS NULL OR N.SERIE = :SERIE)"
        "   AND (:ESPECIE IS NULL OR N.ESPECIE = :ESPECIE)"
        "   AND (:CNPJ IS NULL OR NVL(F.CGC, C.CGC) = :CNPJ)");
    const std::string cnpj = rtl::Trim(Txt(l.FieldByName("CODIGO_FORNECEDOR")->Value()));
    q.ParamByName("CNPJ")->SetDataType(data::ftString);
    q.ParamByName("CNPJ")->SetValue(cnpj.empty() ? rtl::Variant() : rtl::Variant(cnpj));
  }
  q.ParamByName("N")->SetAsFloat(Num(numero));
  auto texto = [&](const char* p, const char* c) {
    const std::string v = rtl::Trim(Txt(l.FieldByName(c)->Value()));
    if (data::TParam* par = q.Params().FindParam(p)) {
      par->SetDataType(data::ftString);
      par->SetValue(v.empty() ? rtl::Variant() : rtl::Variant(v));
    }
  };
  texto("SERIE", "SERIE");
  texto("ESPECIE", "ESPECIE");
  if (data::TParam* par = q.Params().FindParam("ROM")) {
    par->SetDataType(data::ftFloat);
    const double rom = Num(l.FieldByName("SEQUENCIAL_ROMANEIO")->Value());
    par->SetValue(rom > 0 ? rtl::Variant(rom) : rtl::Variant());
  }
  q.Open();
  const bool saida = tipo == TTipo_Nota::tn_Saida;
  int achadas = 0;
  for (; !q.Eof(); q.Next()) ++achadas;
  if (achadas == 0) {
    MessageDlg(saida ? "A nota de saída informada não foi localizada. Por favor, verifique os dados!"
                     : "A nota de entrada informada não foi localizada. Por favor, verifique os dados!",
               mtInformation, {mbOK});
    return -1;
  }
  if (achadas > 1) {
    MessageDlg(std::string("Existe mais de uma nota de ") + (saida ? "saída" : "entrada") +
                   " cadastrada com os parametros informados. \rPor favor, localize a nota "
                   "desejada pelo botão de pesquisa!",
               mtInformation, {mbOK});
    return -1;
  }
  q.First();
  const double chave = Num(q.Fields()[0]->Value());
  if (!saida && chave == SequencialNota()) {
    MessageDlg(
        "Operação não permitida! A Nota Fiscal que está sendo editada não pode ser relacionada a "
        "ela mesma!",
        mtInformation, {mbOK});
    return -1;
  }
  const std::string situacao = Txt(q.Fields()[1]->Value());
  if (!situacao.empty() && (situacao[0] == 'C' || situacao[0] == 'R')) {
    MessageDlg("Operação não permitida! Nota Fiscal Cancelada ou Denegada!", mtInformation, {mbOK});
    return -1;
  }
  return chave;
}

void TF_Nota_Entrada_Detalhe_Novo::validaValorRateioDocRel() {
  data::TDataSet& l = *q_DocumentosRelacionados;
  const double outras = Num(ValorConsulta(
      "SELECT NVL(SUM(NVL(VALOR_RATEIO, 0)), 0) FROM ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND ID_NOTA_ENTRADA_DOCUMENTOS <> :K",
      {{"N", rtl::Variant(SequencialNota())},
       {"K", rtl::Variant(Num(l.FieldByName("ID_NOTA_ENTRADA_DOCUMENTOS")->Value()))}}));
  const double soma = outras + Num(l.FieldByName("VALOR_RATEIO")->Value());
  const double total = Num(MainTable->FieldByName("VALOR_TOTAL")->Value());
  // Sums of cents compared as cents: 60,00 + 40,00 is exactly the note's 100,00.
  if (std::llround(total * 100) < std::llround(soma * 100))
    Recusa("Atenção! O valor do Rateio dos documentos referenciados de Entrada R$ " +
               rtl::FloatToStr(Arredonda(2, soma)) + " ultrapassou o valor da nota Fiscal R$ " +
               rtl::FloatToStr(total) + "! Por Favor Verifique!",
           mtError);
}

void TF_Nota_Entrada_Detalhe_Novo::q_DocumentosRelacionadosBeforePost(data::TDataSet& d) {
  TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo& dlg = *F_DocReferenciados;
  const bool nova = d.State() == data::dsInsert;
  const double nota = SequencialNota();
  d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(nota);
  TTabSheet* pagina = dlg.pc_Notas->ActivePage();
  const rtl::Variant categoria = MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value();
  // Another inbound note's reference to the outbound note (or the load) that this category
  // may not share: the note named, "" when none.
  auto outraReferencia = [&](const char* coluna, double chave) -> std::string {
    if (Num(ValorConsulta("SELECT NVL(PERMITE_RELACIONAR_ROMANEIO, 1)"
                          "  FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA"
                          " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
                          {{"C", categoria}})) == 1)
      return "";
    data::TQuery o(&Database1());
    o.SetSQLText(std::string("SELECT N.ESPECIE, N.NOTA_ENTRADA, N.SERIE, N.DATA_ENTRADA"
                             "  FROM ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS D"
                             "  JOIN ZELTA_MAT.NOTA_ENTRADA N"
                             "    ON N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA"
                             " WHERE D.SEQUENCIAL_NOTA_ENTRADA <> :N AND D.") +
                 coluna + " = :K ORDER BY N.SEQUENCIAL_NOTA_ENTRADA");
    o.ParamByName("N")->SetAsFloat(nota);
    o.ParamByName("K")->SetAsFloat(chave);
    o.Open();
    if (o.IsEmpty()) return "";
    return Txt(o.Fields()[0]->Value()) + "-" + Txt(o.Fields()[1]->Value()) + "-" +
           Txt(o.Fields()[2]->Value()) + " do dia " +
           rtl::FormatDateTime("dd/mm/yyyy", o.Fields()[3]->AsDateTime());
  };
  // A CT-e the page does not offer leaves no kind on the line: refused as none.
  if (pagina == dlg.TabCTe && (rtl::Trim(Txt(d.FieldByName("ID_CTE")->Value())).empty() ||
                               Txt(d.FieldByName("TIPO")->Value()) != "C"))
    Recusa("Operação não permitida! CTe não informado!");
  if (pagina == dlg.ts_nota_entrada) {
    if (rtl::Trim(Txt(d.FieldByName("NUMERO_DOCUMENTO")->Value())).empty() &&
        dlg.nota_entrada_relacionada.IsNull())
      Recusa("Operação não permitida! Uma nota de entrada deve ser informada!");
    if (dlg.nota_entrada_relacionada.IsNull()) {
      const double k = sequencial_nota(TTipo_Nota::tn_Entrada);
      if (k < 0) rtl::Abort();
      dlg.nota_entrada_relacionada = rtl::Variant(k);
    }
    if (nova && !verificaNotaRelacionada(Num(dlg.nota_entrada_relacionada), true)) rtl::Abort();
    d.FieldByName("TIPO")->SetAsString("E");
    if (nova) d.FieldByName("NOTA_ENTRADA_RELACIONADA")->SetValue(dlg.nota_entrada_relacionada);
    d.FieldByName("NOTA_SAIDA_RELACIONADA")->SetAsFloat(0);
  } else if (pagina == dlg.ts_nota_saida) {
    const bool semNumero = rtl::Trim(Txt(d.FieldByName("NUMERO_DOCUMENTO")->Value())).empty();
    const double romaneio = Num(d.FieldByName("SEQUENCIAL_ROMANEIO")->Value());
    if (semNumero && romaneio <= 0)
      Recusa("Operação não permitida! Um romaneio ou uma nota de saída deve ser informada!");
    if (romaneio > 0 && semNumero) {
      const std::string outra = outraReferencia("SEQUENCIAL_ROMANEIO", romaneio);
      if (!outra.empty())
        Recusa("Não é permitido referenciar este romaneio pois ele está sendo referenciado no "
               "documento " + outra + "!");
      // The load's notes still free, each with its own load or, transshipped, the master.
      data::TQuery l(&Database1());
      l.SetSQLText(
          "SELECT S.SEQUENCIAL_NOTA_SAIDA,"
          "       CASE WHEN R.SEQUENCIAL_ROMANEIO_MESTRE IS NOT NULL AND"
          "                 NVL(R.TRANSBORDO_CARGA, 0) = 1 THEN R.SEQUENCIAL_ROMANEIO_MESTRE"
          "            ELSE S.SEQUENCIAL_ROMANEIO END ROMANEIO"
          "  FROM ZELTA_MAT.NOTA_SAIDA S"
          "  JOIN ZELTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = S.SEQUENCIAL_ROMANEIO"
          " WHERE (S.SEQUENCIAL_ROMANEIO = :ROM OR R.SEQUENCIAL_ROMANEIO_MESTRE = :ROM)"
          "   AND NVL(S.SITUACAO, 'A') NOT IN ('C', 'R')"
          "   AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS D"
          "                    WHERE D.SEQUENCIAL_NOTA_ENTRADA = :N"
          "                      AND D.NOTA_SAIDA_RELACIONADA = S.SEQUENCIAL_NOTA_SAIDA)"
          "   AND (:FRETE = 0 OR NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS D"
          "         JOIN ZELTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA"
          "         JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA C"
          "           ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA"
          "        WHERE D.TIPO = 'S' AND D.NOTA_SAIDA_RELACIONADA = S.SEQUENCIAL_NOTA_SAIDA"
          "          AND D.SEQUENCIAL_NOTA_ENTRADA <> :N AND NVL(C.FRETE, 0) = 1))"
          " ORDER BY S.SEQUENCIAL_NOTA_SAIDA");
      l.ParamByName("ROM")->SetAsFloat(romaneio);
      l.ParamByName("N")->SetAsFloat(nota);
      l.ParamByName("FRETE")->SetAsFloat(vNF_Frete == 1 ? 1 : 0);
      l.Open();
      if (l.IsEmpty()) Recusa("Não existem notas disponíveis para o romaneio informado!");
      // The rows go in with the dialog's save: its transaction is open now.
      for (; !l.Eof(); l.Next())
        ExecutaComando(
            "INSERT INTO ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS,"
            " SEQUENCIAL_NOTA_ENTRADA, NOTA_SAIDA_RELACIONADA, TIPO, SEQUENCIAL_ROMANEIO)"
            " VALUES (ZELTA_MAT.SQ_NOTA_ENTRADA_DOCUMENTOS.NEXTVAL, :N, :S, 'S', :R)",
            {{"N", rtl::Variant(nota)},
             {"S", l.Fields()[0]->Value()},
             {"R", l.Fields()[1]->Value()}});
      // The line itself keeps the load only; the dialog removes it once saved.
      d.FieldByName("TIPO")->Clear();
      d.FieldByName("NOTA_SAIDA_RELACIONADA")->Clear();
      d.FieldByName("NOTA_ENTRADA_RELACIONADA")->Clear();
      CarregandoRomaneio_ = true;
      linhaRomaneio_ = Num(d.FieldByName("ID_NOTA_ENTRADA_DOCUMENTOS")->Value());
    } else {
      if (dlg.nota_saida_relacionada.IsNull()) {
        const double k = sequencial_nota(TTipo_Nota::tn_Saida);
        if (k < 0) rtl::Abort();
        dlg.nota_saida_relacionada = rtl::Variant(k);
      }
      if (!verificaNotaRelacionada(Num(dlg.nota_saida_relacionada), false)) rtl::Abort();
      const std::string outra =
          outraReferencia("NOTA_SAIDA_RELACIONADA", Num(dlg.nota_saida_relacionada));
      if (!outra.empty())
        Recusa("Não é permitido referenciar esta nota de saída pois ela está sendo referenciada "
               "no documento " + outra + "!");
      d.FieldByName("TIPO")->SetAsString("S");
      d.FieldByName("NOTA_SAIDA_RELACIONADA")->SetValue(dlg.nota_saida_relacionada);
      d.FieldByName("NOTA_ENTRADA_RELACIONADA")->SetAsFloat(0);
    }
    if (vNF_Frete == 1 && !dlg.nota_saida_relacionada.IsNull()) {
      data::TQuery f(&Database1());
      f.SetSQLText(
          "SELECT N.ESPECIE, N.NOTA_ENTRADA, N.SERIE, N.DATA_ENTRADA"
          "  FROM ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS D"
          "  JOIN ZELTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA"
          "  JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA C"
          "    ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA"
          " WHERE D.TIPO = 'S' AND D.NOTA_SAIDA_RELACIONADA = :S AND D.SEQUENCIAL_NOTA_ENTRADA <> :N"
          "   AND NVL(C.FRETE, 0) = 1");
      f.ParamByName("S")->SetAsFloat(Num(dlg.nota_saida_relacionada));
      f.ParamByName("N")->SetAsFloat(nota);
      f.Open();
      if (!f.IsEmpty())
        Recusa("Não é permitido referenciar esta nota de saída neste documento de frete pois ela "
               "está sendo referenciada no documento " +
               Txt(f.Fields()[0]->Value()) + "-" + Txt(f.Fields()[1]->Value()) + "-" +
               Txt(f.Fields()[2]->Value()) + " do dia " +
               rtl::FormatDateTime("dd/mm/yyyy", f.Fields()[3]->AsDateTime()) + "!");
    }
  }
  // A receipt line without its producer note would be stored without a kind, never listed.
  if (pagina == dlg.TabNFP && Num(d.FieldByName("ID_NOTA_FISCAL_PRODUTOR")->Value()) <= 0)
    Recusa("Operação não permitida! Uma nota fiscal de produtor deve ser informada!");
  if (pagina != dlg.ts_nota_entrada && pagina != dlg.ts_nota_saida &&
      Num(d.FieldByName("ID_NOTA_FISCAL_PRODUTOR")->Value()) > 0) {
    d.FieldByName("TIPO")->SetAsString("R");
    d.FieldByName("NOTA_SAIDA_RELACIONADA")->SetAsFloat(0);
    d.FieldByName("NOTA_ENTRADA_RELACIONADA")->SetAsFloat(0);
  }
  const bool manual = Num(MainTable->FieldByName("RATEIO_MANUAL")->Value()) == 1;
  if (manual && Num(d.FieldByName("VALOR_RATEIO")->Value()) == 0)
    Recusa(
        "Atenção! Quando a opção Rateio Manual estiver selecionada para os documentos "
        "referenciados é obrigatório preencher o Valor de Rateio!",
        mtError);
  if (manual) validaValorRateioDocRel();
  if (!manual) d.FieldByName("VALOR_RATEIO")->Clear();
  if (Txt(MainTable->FieldByName("TIPO_DOCUMENTOS_RELACIONADOS")->Value()) != "NP") {
    d.FieldByName("NP_ID_PROPRIEDADE_RURAL")->Clear();
    d.FieldByName("NP_MODELO_DOCUMENTO_FISCAL")->Clear();
  } else {
    dlg.ValidaNotaProdutor();
  }
  // The producer note's own columns are kept only on a producer note typed by hand (the kind
  // a stored row already has); the line's shared columns show it.
  const bool produtor = Txt(d.FieldByName("TIPO")->Value()) == "P";
  const std::pair<const char*, const char*> proprias[] = {
      {"NP_ESPECIE", "ESPECIE"},
      {"NP_CHAVE_ACESSO", "CHAVE_ACESSO"},
      {"NP_NUMERO_NOTA_FISCAL_PRODUTOR", "NUMERO_DOCUMENTO"},
      {"NP_SERIE", "SERIE"},
      {"NP_DATA_EMISSAO", "DATA_EMISSAO"}};
  for (const auto& [coluna, linha] : proprias) {
    if (produtor)
      d.FieldByName(coluna)->SetValue(d.FieldByName(linha)->Value());
    else
      d.FieldByName(coluna)->Clear();
  }
  if (!produtor)
    for (const char* c : {"NP_MODELO_DOCUMENTO_FISCAL", "NP_ID_PROPRIEDADE_RURAL", "NP_ID_ENTIDADE"})
      d.FieldByName(c)->Clear();
}
