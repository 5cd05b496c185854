#include "inbound/detail/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"

#include "frame/Consulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/ControlesJanela.h"
#include "frame/U_PesquisaGlobal5.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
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

void Foca(TWinControl* c) {
  if (c->Visible() && c->Enabled() && c->CanFocus()) c->SetFocus();
}

// The columns a page change or a new line leaves empty.
constexpr const char* kCamposLimpos[] = {
    "ID_NOTA_FISCAL_PRODUTOR", "NUMERO_DOCUMENTO", "SEQUENCIAL_ROMANEIO", "CODIGO_FORNECEDOR",
    "SERIE",                   "CHAVE_ACESSO",     "ESPECIE",             "ID_RECEBIMENTO_GADO",
    "CLIENTE_FORNECEDOR",      "DATA_ENTRADA",     "ID_CTE"};

// An inbound note the owning note may reference (:NOTA): neither denied nor cancelled, not the
// note itself and not yet referenced by it; the party's CNPJ is the supplier's or the client's.
constexpr const char* kNotasEntradaReferenciaveis =
    " FROM ZELTA_MAT.NOTA_ENTRADA N"
    " LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR"
    " LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
    " WHERE NVL(N.SITUACAO, 'A') NOT IN ('R', 'C') AND N.SEQUENCIAL_NOTA_ENTRADA <> :NOTA"
    "   AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS D"
    "                    WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA"
    "                      AND D.NOTA_ENTRADA_RELACIONADA = N.SEQUENCIAL_NOTA_ENTRADA)";

// The shared search over a statement whose values are bound by name.
rtl::Variant Pesquisa(const std::string& sql, std::initializer_list<std::pair<const char*, double>> valores,
                      int resultado) {
  data::TParams p;
  for (const auto& [nome, valor] : valores)
    p.CreateParam(data::ftFloat, nome, data::ptInput)->SetAsFloat(valor);
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  return F_PesquisaGlobal5->Open(sql, p, resultado, 1, 3, pgWordSearch, "");
}

}  // namespace

TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::
    TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(TF_Nota_Entrada_Detalhe_Novo& j)
    : TF_DetailGrid5(&j), janela_(j) {
  SetName("F_Nota_entrada_Detalhe_Documento_Referenciados_Novo");
  SetCaption("Detalhes Documentos Relacionados");
  SetPosition(poScreenCenter);
  SetClientWidth(640);
  SetClientHeight(260);
  data::TDataSource* ds = j.DS_DocumentosRelacionados;
  pc_Notas = new TPageControl(this);
  pc_Notas->SetName("pc_Notas");
  pc_Notas->SetParent(this);
  pc_Notas->SetAlign(alClient);
  auto aba = [&](const char* nome, const char* legenda) {
    auto* t = new TTabSheet(this);
    t->SetName(nome);
    t->SetPageControl(pc_Notas);
    t->SetCaption(legenda);
    return t;
  };
  ts_nota_entrada = aba("ts_nota_entrada", "Nota Entrada");
  ts_nota_saida = aba("ts_nota_saida", "Nota Saída");
  auto edit = [&](TWinControl* p, const char* nome, const char* campo, int x, int y, int w) {
    return controles::Ligado<TDBEdit>(this, p, nome, ds, campo, x, y, w);
  };
  auto texto = [&](TWinControl* p, const char* nome, const char* campo, int x, int y, int w) {
    return controles::Ligado<TDBText>(this, p, nome, ds, campo, x, y + 3, w, 16);
  };
  auto leitura = [](TDBEdit* e) {
    e->SetReadOnly(true);
    e->SetColor(clBtnFace);
    return e;
  };
  using controles::Rotulo;
  TWinControl* p = ts_nota_entrada;
  Rotulo(this, p, "lbl_fornecedor_ne", "Fornecedor/Cliente", 8, 14, 120);
  edt_fornecedor_cliente_ne = edit(p, "edt_fornecedor_cliente_ne", "CODIGO_FORNECEDOR", 130, 10, 130);
  b_fornecedor_cliente_ne = controles::Pesquisa(this, p, "b_fornecedor_cliente_ne", 262, 10);
  txt_fornecedor_cliente_ne = texto(p, "txt_fornecedor_cliente_ne", "CLIENTE_FORNECEDOR", 292, 10, 330);
  Rotulo(this, p, "lbl_numero_ne", "Nº Nota", 8, 44, 120);
  edt_numero_nota_ne = edit(p, "edt_numero_nota_ne", "NUMERO_DOCUMENTO", 130, 40, 100);
  b_numero_nota_ne = controles::Pesquisa(this, p, "b_numero_nota_ne", 232, 40);
  Rotulo(this, p, "lbl_especie_ne", "Espécie", 270, 44, 50);
  edt_especie_ne = leitura(edit(p, "edt_especie_ne", "ESPECIE", 322, 40, 60));
  Rotulo(this, p, "lbl_serie_ne", "Série", 392, 44, 40);
  edt_serie_ne = leitura(edit(p, "edt_serie_ne", "SERIE", 434, 40, 50));
  Rotulo(this, p, "lbl_chave_ne", "Chave de Acesso", 8, 74, 120);
  edt_chave_ne = leitura(edit(p, "edt_chave_ne", "CHAVE_ACESSO", 130, 70, 330));
  Rotulo(this, p, "lbl_data_entrada_ne", "Data Entrada", 8, 104, 120);
  txt_data_entrada_ne = texto(p, "txt_data_entrada_ne", "DATA_ENTRADA", 130, 100, 100);
  lbl_valor_rateio = Rotulo(this, p, "lbl_valor_rateio", "Valor Rateio", 8, 134, 120);
  edt_valor_rateio = edit(p, "edt_valor_rateio", "VALOR_RATEIO", 130, 130, 100);

  p = ts_nota_saida;
  Rotulo(this, p, "lbl_romaneio_ns", "Romaneio", 8, 14, 120);
  edt_romaneio_ns = edit(p, "edt_romaneio_ns", "SEQUENCIAL_ROMANEIO", 130, 10, 100);
  b_romaneio_ns = controles::Pesquisa(this, p, "b_romaneio_ns", 232, 10);
  Rotulo(this, p, "lbl_numero_ns", "Nº Nota", 8, 44, 120);
  edt_numero_nota_ns = edit(p, "edt_numero_nota_ns", "NUMERO_DOCUMENTO", 130, 40, 100);
  b_numero_nota_ns = controles::Pesquisa(this, p, "b_numero_nota_ns", 232, 40);
  txt_cliente_ns = texto(p, "txt_cliente_ns", "CLIENTE_FORNECEDOR", 262, 40, 360);
  Rotulo(this, p, "lbl_especie_ns", "Espécie", 8, 74, 120);
  edt_especie_ns = leitura(edit(p, "edt_especie_ns", "ESPECIE", 130, 70, 60));
  Rotulo(this, p, "lbl_serie_ns", "Série", 200, 74, 40);
  edt_serie_ns = leitura(edit(p, "edt_serie_ns", "SERIE", 242, 70, 50));

  pc_Notas->OnChange = [this](TObject* s) { pc_NotasChange(s); };
  edt_fornecedor_cliente_ne->OnEnter = [this](TObject*) {
    cgc_anterior = edt_fornecedor_cliente_ne->Text();
    result = rtl::Variant();
  };
  edt_fornecedor_cliente_ne->OnExit = [this](TObject* s) { edt_fornecedor_cliente_neExit(s); };
  edt_numero_nota_ne->OnEnter = [this](TObject*) {
    result = rtl::Variant();
    seq_anterior = edt_numero_nota_ne->Text();
  };
  edt_numero_nota_ne->OnExit = [this](TObject* s) { edt_numero_nota_neExit(s); };
  edt_romaneio_ns->OnEnter = [this](TObject*) { rom_anterior = edt_romaneio_ns->Text(); };
  edt_romaneio_ns->OnExit = [this](TObject* s) { edt_romaneio_nsExit(s); };
  edt_numero_nota_ns->OnEnter = [this](TObject*) { seq_anterior = edt_numero_nota_ns->Text(); };
  edt_numero_nota_ns->OnExit = [this](TObject* s) { edt_numero_nota_nsExit(s); };
  b_fornecedor_cliente_ne->OnClick = [this](TObject* s) { b_fornecedor_cliente_neClick(s); };
  b_numero_nota_ne->OnClick = [this](TObject* s) { b_numero_nota_neClick(s); };
  b_romaneio_ns->OnClick = [this](TObject* s) { b_romaneio_nsClick(s); };
  b_numero_nota_ns->OnClick = [this](TObject* s) { b_numero_nota_nsClick(s); };
  auto f3 = [](TDBEdit* campo, TSpeedButton* botao) {
    campo->OnKeyDown = [botao](TObject*, Word& key, TShiftState) {
      if (key == VK_F3 && botao->Enabled()) botao->Click();
    };
  };
  f3(edt_fornecedor_cliente_ne, b_fornecedor_cliente_ne);
  f3(edt_numero_nota_ne, b_numero_nota_ne);
  f3(edt_romaneio_ns, b_romaneio_ns);
  f3(edt_numero_nota_ns, b_numero_nota_ns);
}

data::TDataSet& TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::Linha() const {
  return *janela_.q_DocumentosRelacionados;
}

std::string TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::TipoNota() const {
  return Txt(janela_.MainTable->FieldByName("TIPO_DOCUMENTOS_RELACIONADOS")->Value());
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  data::TDataSet& l = Linha();
  nota_entrada_relacionada = rtl::Variant();
  nota_saida_relacionada = rtl::Variant();
  result = rtl::Variant();
  for (TTabSheet* t : {ts_nota_entrada, ts_nota_saida}) t->SetTabVisible(false);
  const bool nova = l.State() == data::dsInsert;
  for (TControl* c : std::vector<TControl*>{edt_fornecedor_cliente_ne, b_fornecedor_cliente_ne,
                                                  edt_numero_nota_ne, b_numero_nota_ne,
                                                  edt_romaneio_ns, b_romaneio_ns,
                                                  edt_numero_nota_ns, b_numero_nota_ns})
    c->SetEnabled(true);
  B_Grava->SetEnabled(true);
  B_Novo->SetEnabled(true);
  if (!nova) {
    const bool entrada = Num(l.FieldByName("NOTA_ENTRADA_RELACIONADA")->Value()) > 0;
    const bool saida = Num(l.FieldByName("NOTA_SAIDA_RELACIONADA")->Value()) > 0;
    if (saida && !entrada) {
      // A stored outbound line is shown only: its load may have been expanded into rows.
      ts_nota_saida->SetTabVisible(true);
      pc_Notas->SetActivePage(ts_nota_saida);
      B_Grava->SetEnabled(false);
      B_Novo->SetEnabled(false);
      for (TControl* c : std::vector<TControl*>{edt_romaneio_ns, b_romaneio_ns,
                                                      edt_numero_nota_ns, b_numero_nota_ns})
        c->SetEnabled(false);
    } else if (entrada && !saida) {
      ts_nota_entrada->SetTabVisible(true);
      pc_Notas->SetActivePage(ts_nota_entrada);
      B_Novo->SetEnabled(false);
      nota_entrada_relacionada = l.FieldByName("NOTA_ENTRADA_RELACIONADA")->Value();
      for (TControl* c : std::vector<TControl*>{edt_fornecedor_cliente_ne, b_fornecedor_cliente_ne,
                                                      edt_numero_nota_ne, b_numero_nota_ne})
        c->SetEnabled(false);
    }
  } else {
    for (TTabSheet* t : {ts_nota_entrada, ts_nota_saida}) t->SetTabVisible(true);
    for (const char* c : {"ID_NOTA_FISCAL_PRODUTOR", "NUMERO_DOCUMENTO", "SEQUENCIAL_ROMANEIO",
                          "CODIGO_FORNECEDOR", "SERIE", "CHAVE_ACESSO", "ESPECIE"})
      l.FieldByName(c)->Clear();
  }
  const std::string tipo = TipoNota();
  if (tipo == "NE") {
    ts_nota_saida->SetTabVisible(false);
    ts_nota_entrada->SetTabVisible(true);
    pc_Notas->SetActivePage(ts_nota_entrada);
  } else if (tipo == "NS") {
    ts_nota_entrada->SetTabVisible(false);
    ts_nota_saida->SetTabVisible(true);
    pc_Notas->SetActivePage(ts_nota_saida);
  }
  const bool manual = Num(janela_.MainTable->FieldByName("RATEIO_MANUAL")->Value()) == 1;
  lbl_valor_rateio->SetVisible(manual);
  edt_valor_rateio->SetVisible(manual);
  if (pc_Notas->ActivePage() == ts_nota_entrada)
    Foca(edt_fornecedor_cliente_ne);
  else if (pc_Notas->ActivePage() == ts_nota_saida)
    Foca(edt_romaneio_ns);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::pc_NotasChange(TObject*) {
  limparCampos();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::limparCampos() {
  data::TDataSet& l = Linha();
  if (!l.Editing()) return;
  for (const char* c : kCamposLimpos) l.FieldByName(c)->Clear();
  nota_entrada_relacionada = rtl::Variant();
  nota_saida_relacionada = rtl::Variant();
}

// ------------------------------------------------------------------------ inbound note

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_fornecedor_cliente_neClick(TObject*) {
  const rtl::Variant v = Pesquisa(
      "SELECT C.RAZAO_SOCIAL \"Razão Social\", C.CGC \"CNPJ\", C.CODIGO_CLIENTE \"Código\""
      "  FROM ZELTA_FIN.CLIENTE C WHERE EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_ENTRADA N"
      "  WHERE N.CODIGO_CLIENTE = C.CODIGO_CLIENTE)"
      " UNION SELECT F.RAZAO_SOCIAL, F.CGC, F.CODIGO_FORNECEDOR FROM ZELTA_MAT.FORNECEDOR F"
      "  WHERE EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_ENTRADA N"
      "  WHERE N.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR)",
      {}, 2);
  if (v.IsNull() || !Linha().Editing()) return;
  Linha().FieldByName("CODIGO_FORNECEDOR")->SetValue(v);
  edt_fornecedor_cliente_neExit(b_fornecedor_cliente_ne);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_fornecedor_cliente_neExit(TObject*) {
  data::TDataSet& l = Linha();
  if (!l.Editing()) return;
  const std::string cnpj = rtl::Trim(Txt(l.FieldByName("CODIGO_FORNECEDOR")->Value()));
  if (cnpj == cgc_anterior) return;
  cgc_anterior = cnpj;
  for (const char* c : {"CLIENTE_FORNECEDOR", "NUMERO_DOCUMENTO", "SERIE", "ESPECIE",
                        "CHAVE_ACESSO", "DATA_ENTRADA"})
    l.FieldByName(c)->Clear();
  if (cnpj.empty()) return;
  rtl::Variant nome = ValorConsulta(
      "SELECT RAZAO_SOCIAL FROM ZELTA_MAT.FORNECEDOR WHERE CGC = :C"
      " UNION ALL SELECT RAZAO_SOCIAL FROM ZELTA_FIN.CLIENTE WHERE CGC = :C",
      {{"C", rtl::Variant(cnpj)}});
  l.FieldByName("CLIENTE_FORNECEDOR")->SetValue(nome);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_numero_nota_neClick(TObject*) {
  const std::string cnpj = rtl::Trim(edt_fornecedor_cliente_ne->Text());
  std::string sql =
      "SELECT N.NOTA_ENTRADA \"Número Documento\", N.SERIE \"Série\", N.ESPECIE \"Espécie\","
      " NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL) \"Fornecedor/Cliente\","
      " N.SEQUENCIAL_NOTA_ENTRADA \"Sequencial\", N.DATA_ENTRADA \"Data\"";
  sql += kNotasEntradaReferenciaveis;
  std::string digitos;
  for (char ch : cnpj)
    if (ch >= '0' && ch <= '9') digitos += ch;
  if (!digitos.empty()) sql += " AND NVL(F.CGC, C.CGC) = :CNPJ";
  data::TParams p;
  p.CreateParam(data::ftFloat, "NOTA", data::ptInput)->SetAsFloat(janela_.SequencialNota());
  if (!digitos.empty()) p.CreateParam(data::ftString, "CNPJ", data::ptInput)->SetAsString(digitos);
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  result = F_PesquisaGlobal5->Open(sql, p, 5, 1, 3, pgWordSearch, "");
  if (result.IsNull() || !Linha().Editing()) {
    Linha().FieldByName("NUMERO_DOCUMENTO")->Clear();
    return;
  }
  seq_anterior.clear();
  edt_numero_nota_neExit(b_numero_nota_ne);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_numero_nota_neExit(TObject*) {
  data::TDataSet& l = Linha();
  if (!l.Editing()) return;
  const std::string numero = rtl::Trim(Txt(l.FieldByName("NUMERO_DOCUMENTO")->Value()));
  if (result.IsNull() && !numero.empty())
    result = ValorConsulta(std::string("SELECT MIN(N.SEQUENCIAL_NOTA_ENTRADA)") +
                               kNotasEntradaReferenciaveis +
                               " AND NVL(F.CGC, C.CGC) = :CNPJ AND N.NOTA_ENTRADA = :NUMERO",
                           {{"NOTA", rtl::Variant(janela_.SequencialNota())},
                            {"CNPJ", l.FieldByName("CODIGO_FORNECEDOR")->Value()},
                            {"NUMERO", rtl::Variant(Num(l.FieldByName("NUMERO_DOCUMENTO")->Value()))}});
  if (numero == seq_anterior && !result.IsNull() && !nota_entrada_relacionada.IsNull()) return;
  nota_entrada_relacionada = result;
  if (result.IsNull()) {
    for (const char* c : {"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_ENTRADA"})
      l.FieldByName(c)->Clear();
    return;
  }
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NVL(F.CGC, C.CGC) CGC, NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL) NOME, N.NOTA_ENTRADA,"
      " N.SERIE, N.ESPECIE, N.CHAVE_ACESSO_NFE, N.DATA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA N"
      " LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR"
      " LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
      " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :K");
  q.ParamByName("K")->SetAsFloat(Num(result));
  q.Open();
  if (q.IsEmpty()) return;
  l.FieldByName("CODIGO_FORNECEDOR")->SetValue(q.FieldByName("CGC")->Value());
  cgc_anterior = Txt(q.FieldByName("CGC")->Value());
  l.FieldByName("CLIENTE_FORNECEDOR")->SetValue(q.FieldByName("NOME")->Value());
  l.FieldByName("NUMERO_DOCUMENTO")->SetValue(q.FieldByName("NOTA_ENTRADA")->Value());
  l.FieldByName("SERIE")->SetValue(q.FieldByName("SERIE")->Value());
  l.FieldByName("ESPECIE")->SetValue(q.FieldByName("ESPECIE")->Value());
  l.FieldByName("CHAVE_ACESSO")->SetValue(q.FieldByName("CHAVE_ACESSO_NFE")->Value());
  l.FieldByName("DATA_ENTRADA")->SetValue(q.FieldByName("DATA_ENTRADA")->Value());
  seq_anterior = Txt(q.FieldByName("NOTA_ENTRADA")->Value());
}

// ------------------------------------------------------------------------ outbound note

std::string TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::OrigemRomaneios() const {
  return " FROM ZELTA_VEN.ROMANEIO R"
         " WHERE R.SEQUENCIAL_TRANSPORTADORA IN (SELECT T.SEQUENCIAL_TRANSPORTADORA"
         "   FROM ZELTA_VEN.TRANSPORTADORA T"
         "   JOIN ZELTA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = T.ID_ENTIDADE"
         "  WHERE F.CODIGO_FORNECEDOR = :PARTE)"
         "    OR EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA S"
         "   JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = S.CODIGO_CLIENTE"
         "  WHERE S.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
         "    AND (C.CODIGO_CLIENTE = :PARTE OR C.ID_ENTIDADE IN (SELECT F.ID_ENTIDADE"
         "         FROM ZELTA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :PARTE)))";
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_romaneio_nsClick(TObject*) {
  std::string sql =
      "SELECT R.SEQUENCIAL_ROMANEIO \"Romaneio\", TRUNC(R.DATA) \"Data\","
      " R.PLACA_VEICULO || ' / ' || R.UF_PLACA \"Placa / U.F.\"" +
      OrigemRomaneios() + " ORDER BY R.DATA DESC";
  const rtl::Variant v = Pesquisa(sql, {{"PARTE", janela_.CodigoParte()}}, 1);
  if (!Linha().Editing()) return;
  if (v.IsNull()) {
    Linha().FieldByName("SEQUENCIAL_ROMANEIO")->Clear();
    return;
  }
  Linha().FieldByName("SEQUENCIAL_ROMANEIO")->SetValue(v);
  edt_romaneio_nsExit(b_romaneio_ns);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_romaneio_nsExit(TObject*) {
  data::TDataSet& l = Linha();
  if (!l.Editing()) return;
  const std::string romaneio = rtl::Trim(Txt(l.FieldByName("SEQUENCIAL_ROMANEIO")->Value()));
  if (!romaneio.empty()) {
    const rtl::Variant achou = ValorConsulta(
        "SELECT COUNT(*)" + OrigemRomaneios() + " AND R.SEQUENCIAL_ROMANEIO = :R",
        {{"PARTE", rtl::Variant(janela_.CodigoParte())}, {"R", rtl::Variant(Num(l.FieldByName("SEQUENCIAL_ROMANEIO")->Value()))}});
    if (Num(achou) == 0) {
      l.FieldByName("SEQUENCIAL_ROMANEIO")->Clear();
      Foca(edt_romaneio_ns);
      MessageDlg(
          "O Romaneio informado não foi transportado pela transportadora informada na nota \r"
          "ou não possue nenhum nota saída para o fornecedor informado na nota! Por Favor "
          "verifique!",
          mtError, {mbOK});
      rtl::Abort();
    }
  }
  if (romaneio != rom_anterior) {
    for (const char* c : {"NUMERO_DOCUMENTO", "CLIENTE_FORNECEDOR", "SERIE", "ESPECIE"})
      l.FieldByName(c)->Clear();
    nota_saida_relacionada = rtl::Variant();
    rom_anterior = romaneio;
  }
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_numero_nota_nsClick(TObject*) {
  data::TDataSet& l = Linha();
  const double romaneio = Num(l.FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  std::string sql =
      "SELECT S.NOTA_SAIDA \"Número Documento\", C.RAZAO_SOCIAL \"Cliente\","
      " S.SEQUENCIAL_ROMANEIO \"Romaneio\", S.SERIE \"Série\", S.ESPECIE \"Espécie\","
      " S.SEQUENCIAL_NOTA_SAIDA \"Sequencial\" FROM ZELTA_MAT.NOTA_SAIDA S"
      " LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = S.CODIGO_CLIENTE"
      " LEFT JOIN ZELTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = S.SEQUENCIAL_ROMANEIO"
      " WHERE NVL(S.SITUACAO, 'A') NOT IN ('R', 'C')"
      "   AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS D"
      "   WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA"
      "     AND D.NOTA_SAIDA_RELACIONADA = S.SEQUENCIAL_NOTA_SAIDA)";
  if (romaneio > 0) {
    sql += " AND (S.SEQUENCIAL_ROMANEIO = :ROM OR R.SEQUENCIAL_ROMANEIO_MESTRE = :ROM)";
    result = Pesquisa(sql, {{"NOTA", janela_.SequencialNota()}, {"ROM", romaneio}}, 6);
  } else {
    sql += " AND S.SEQUENCIAL_ROMANEIO IN (SELECT R.SEQUENCIAL_ROMANEIO" + OrigemRomaneios() + ")";
    result = Pesquisa(sql, {{"NOTA", janela_.SequencialNota()}, {"PARTE", janela_.CodigoParte()}}, 6);
  }
  if (!l.Editing()) return;
  if (result.IsNull()) {
    l.FieldByName("NUMERO_DOCUMENTO")->Clear();
    return;
  }
  doBotao_ = true;
  edt_numero_nota_nsExit(b_numero_nota_ns);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_numero_nota_nsExit(TObject*) {
  data::TDataSet& l = Linha();
  if (!l.Editing()) return;
  const bool botao = doBotao_;
  doBotao_ = false;
  const std::string numero = rtl::Trim(Txt(l.FieldByName("NUMERO_DOCUMENTO")->Value()));
  if (!botao && numero == seq_anterior) return;
  if (!botao && numero.empty()) {
    for (const char* c : {"SERIE", "ESPECIE", "CLIENTE_FORNECEDOR"}) l.FieldByName(c)->Clear();
    nota_saida_relacionada = rtl::Variant();
    return;
  }
  const double romaneio = Num(l.FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  data::TQuery q(&Database1());
  std::string sql =
      "SELECT S.SEQUENCIAL_NOTA_SAIDA, S.SEQUENCIAL_ROMANEIO, S.NOTA_SAIDA, S.SERIE, S.ESPECIE,"
      " C.RAZAO_SOCIAL FROM ZELTA_MAT.NOTA_SAIDA S"
      " LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = S.CODIGO_CLIENTE"
      " LEFT JOIN ZELTA_VEN.ROMANEIO RS ON RS.SEQUENCIAL_ROMANEIO = S.SEQUENCIAL_ROMANEIO"
      " WHERE ";
  sql += botao ? "S.SEQUENCIAL_NOTA_SAIDA = :V" : "S.NOTA_SAIDA = :V";
  if (romaneio > 0)
    sql += " AND (S.SEQUENCIAL_ROMANEIO = :ROM OR RS.SEQUENCIAL_ROMANEIO_MESTRE = :ROM)";
  else
    sql += " AND S.SEQUENCIAL_ROMANEIO IN (SELECT R.SEQUENCIAL_ROMANEIO" + OrigemRomaneios() + ")";
  sql += " ORDER BY S.SEQUENCIAL_NOTA_SAIDA";
  q.SetSQLText(sql);
  q.ParamByName("V")->SetAsFloat(botao ? Num(result) : Num(l.FieldByName("NUMERO_DOCUMENTO")->Value()));
  if (romaneio > 0)
    q.ParamByName("ROM")->SetAsFloat(romaneio);
  else
    q.ParamByName("PARTE")->SetAsFloat(janela_.CodigoParte());
  q.Open();
  if (q.IsEmpty()) {
    for (const char* c : {"SERIE", "ESPECIE", "CLIENTE_FORNECEDOR"}) l.FieldByName(c)->Clear();
    nota_saida_relacionada = rtl::Variant();
    return;
  }
  nota_saida_relacionada = q.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  l.FieldByName("SEQUENCIAL_ROMANEIO")->SetValue(q.FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  l.FieldByName("NUMERO_DOCUMENTO")->SetValue(q.FieldByName("NOTA_SAIDA")->Value());
  l.FieldByName("SERIE")->SetValue(q.FieldByName("SERIE")->Value());
  l.FieldByName("ESPECIE")->SetValue(q.FieldByName("ESPECIE")->Value());
  l.FieldByName("CLIENTE_FORNECEDOR")->SetValue(q.FieldByName("RAZAO_SOCIAL")->Value());
  seq_anterior = Txt(q.FieldByName("NOTA_SAIDA")->Value());
  rom_anterior = Txt(q.FieldByName("SEQUENCIAL_ROMANEIO")->Value());
}

// ------------------------------------------------------------------------------ buttons

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::B_NovoClick(TObject* Sender) {
  if (pc_Notas->ActivePage() == ts_nota_entrada)
    Foca(edt_fornecedor_cliente_ne);
  else if (pc_Notas->ActivePage() == ts_nota_saida)
    Foca(edt_romaneio_ns);
  TF_DetailGrid5::B_NovoClick(Sender);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::B_GravaClick(TObject* Sender) {
  janela_.CarregandoRomaneio_ = false;
  TF_DetailGrid5::B_GravaClick(Sender);
  // A saved load leaves its own line behind, holding the load and no outbound note: that
  // line alone goes, not the rows an XML import recorded on the note.
  if (janela_.CarregandoRomaneio_ && TipoNota() == "NS") {
    janela_.CarregandoRomaneio_ = false;
    data::EmPasso(Database1(), [&] {
      data::TQuery d(&Database1());
      d.SetSQLText(
          "DELETE FROM ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE ID_NOTA_ENTRADA_DOCUMENTOS = :K"
          " AND NVL(NOTA_SAIDA_RELACIONADA, 0) = 0");
      d.ParamByName("K")->SetAsFloat(janela_.linhaRomaneio_);
      d.ExecSQL();
    });
  }
}
