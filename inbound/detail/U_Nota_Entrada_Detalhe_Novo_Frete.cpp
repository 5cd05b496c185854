// The page "Transporte" of the inbound-note detail window: carrier, plate, freight and transport
// modalities and the freight's cities; and the header's origin note of a complement or return.
#include "frame/routines/Consulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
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
void Foca(TWinControl* c) {
  if (c->CanFocus()) c->SetFocus();
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::LigaTransporte() {
  DBEdit13->OnExit = [this](TObject* s) { DBEdit13Exit(s); };
  DBEdit17->OnExit = [this](TObject* s) { DBEdit17Exit(s); };
  DBEdit19->OnExit = [this](TObject* s) { DBEdit19Exit(s); };
  DBEdit22->OnExit = [this](TObject* s) { DBEdit22Exit(s); };
  b_transportadora->OnClick = [this](TObject* s) { b_transportadoraClick(s); };
  b_modalidade->OnClick = [this](TObject* s) { b_modalidadeClick(s); };
  Q_ModalidadeFrete->BeforeOpen = [this](data::TDataSet& d) { Q_ModalidadeFreteBeforeOpen(d); };
  auto f3 = [](TDBEdit* campo, TSpeedButton* botao) {
    campo->OnKeyDown = [botao](TObject*, Word& key, TShiftState) {
      if (key == VK_F3 && botao->Enabled()) botao->Click();
    };
  };
  f3(DBEdit13, b_transportadora);
  f3(DBEdit17, b_modalidade);
  f3(DBEdit19, btnCidadeOrigem);
  f3(DBEdit22, btnCidadeDestino);
  f3(DBEdit33, b_NF_Origem);
  btnCidadeOrigem->OnClick = [this](TObject* s) { btnCidadeOrigemClick(s); };
  btnCidadeDestino->OnClick = [this](TObject* s) { btnCidadeDestinoClick(s); };
  b_NF_Origem->OnClick = [this](TObject* s) { b_NF_OrigemClick(s); };
}

void TF_Nota_Entrada_Detalhe_Novo::Q_ModalidadeFreteBeforeOpen(data::TDataSet&) {
  const rtl::Variant versao = MainTable && MainTable->Active()
                                  ? ValorConsulta(
                                        "SELECT NVL(VERSAO_XML_NFE, '3.10') FROM ZELTA_VEN.PARAMETROS"
                                        " WHERE CODIGO_EMPRESA = :E",
                                        {{"E", MainTable->FieldByName("CODIGO_EMPRESA")->Value()}})
                                  : rtl::Variant();
  Q_ModalidadeFrete->ParamByName("VERSAO")->SetAsString(versao.IsNull() ? "3.10" : Txt(versao));
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit13Exit(TObject*) {
  if (!Editando() || !b_transportadora->Enabled()) return;
  data::TDataSet& n = *MainTable;
  const double codigo = Num(n.FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value());
  if (codigo <= 0) {
    n.FieldByName("RAZAO_SOCIAL")->Clear();
    return;
  }
  data::TQuery t(&Database1());
  t.SetSQLText(
      "SELECT RAZAO_SOCIAL, PLACA_VEICULO, UF_PLACA, ID_ENTIDADE FROM ZELTA_VEN.TRANSPORTADORA"
      " WHERE SEQUENCIAL_TRANSPORTADORA = :T");
  t.ParamByName("T")->SetAsFloat(codigo);
  t.Open();
  if (t.IsEmpty()) {
    MessageDlg("Tranportadora não encontrada ou não cadastrada!", mtWarning, {mbOK});
    Foca(DBEdit13);
    rtl::Abort();
  }
  n.FieldByName("PLACA_VEICULO")->SetValue(t.FieldByName("PLACA_VEICULO")->Value());
  n.FieldByName("UF_PLACA")->SetValue(t.FieldByName("UF_PLACA")->Value());
  n.FieldByName("RAZAO_SOCIAL")->SetValue(t.FieldByName("RAZAO_SOCIAL")->Value());
  if (EntidadeAtiva(static_cast<std::int64_t>(Num(t.FieldByName("ID_ENTIDADE")->Value()))) == 0) {
    MessageDlg(
        "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de "
        "Entidades! ",
        mtError, {mbOK});
    Foca(DBEdit13);
    rtl::Abort();
  }
}

void TF_Nota_Entrada_Detalhe_Novo::b_transportadoraClick(TObject*) {
  if (!F_PesquisaGlobal) Application->CreateForm(F_PesquisaGlobal);
  F_PesquisaGlobal->Query->Close();
  F_PesquisaGlobal->Query->SetDatabase(&Database1());
  F_PesquisaGlobal->Query->SetSQLText(
      "SELECT RAZAO_SOCIAL \"Razão Social\", SEQUENCIAL_TRANSPORTADORA \"Código\""
      "  FROM ZELTA_VEN.TRANSPORTADORA WHERE UPPER(RAZAO_SOCIAL) LIKE :wordsearch"
      " ORDER BY RAZAO_SOCIAL");
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const rtl::Variant v = F_PesquisaGlobal->Open();
  if (v.IsNull() || !Editando()) return;
  MainTable->FieldByName("SEQUENCIAL_TRANSPORTADORA")->SetValue(v);
  DBEdit13Exit(DBEdit13);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit17Exit(TObject*) {
  if (!Editando()) return;
  data::TDataSet& n = *MainTable;
  const std::string codigo = rtl::Trim(Txt(n.FieldByName("CODIGO_MODALIDADE_TRANSPORTE")->Value()));
  if (codigo.empty()) {
    n.FieldByName("ID_MODALIDADE_TRANSPORTE")->Clear();
    n.FieldByName("DESCRICAO_MODALIDADE_TRANSP")->Clear();
    n.FieldByName("UTILIZA_PLACA")->SetAsInteger(0);
    return;
  }
  data::TQuery m(&Database1());
  m.SetSQLText(
      "SELECT ID_MODALIDADE_TRANSPORTE, DESCRICAO, NVL(UTILIZA_PLACA, 0) UTILIZA_PLACA"
      "  FROM ZELTA_MAT.MODALIDADE_TRANSPORTE WHERE CODIGO_MODALIDADE_TRANSPORTE = :C");
  m.ParamByName("C")->SetAsString(codigo);
  m.Open();
  if (m.IsEmpty()) {
    MessageDlg("Modalidade de Transporte não encontrada!", mtWarning, {mbOK});
    Foca(DBEdit17);
    rtl::Abort();
  }
  n.FieldByName("ID_MODALIDADE_TRANSPORTE")->SetValue(m.FieldByName("ID_MODALIDADE_TRANSPORTE")->Value());
  n.FieldByName("DESCRICAO_MODALIDADE_TRANSP")->SetValue(m.FieldByName("DESCRICAO")->Value());
  const bool placa = Num(m.FieldByName("UTILIZA_PLACA")->Value()) == 1;
  n.FieldByName("UTILIZA_PLACA")->SetAsInteger(placa ? 1 : 0);
  for (TControl* c : std::vector<TControl*>{lblPlaca, DBEditPlaca, DBEditUFPlaca}) c->SetVisible(placa);
}

void TF_Nota_Entrada_Detalhe_Novo::b_modalidadeClick(TObject*) {
  if (!F_PesquisaGlobal) Application->CreateForm(F_PesquisaGlobal);
  F_PesquisaGlobal->Query->Close();
  F_PesquisaGlobal->Query->SetDatabase(&Database1());
  F_PesquisaGlobal->Query->SetSQLText(
      "SELECT CODIGO_MODALIDADE_TRANSPORTE \"Código\", DESCRICAO \"Descrição\""
      "  FROM ZELTA_MAT.MODALIDADE_TRANSPORTE WHERE UPPER(DESCRICAO) LIKE :wordsearch"
      " ORDER BY DESCRICAO");
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = true;
  const rtl::Variant v = F_PesquisaGlobal->Open();
  if (v.IsNull() || !Editando()) return;
  MainTable->FieldByName("CODIGO_MODALIDADE_TRANSPORTE")->SetValue(v);
  DBEdit17Exit(DBEdit17);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit19Exit(TObject*) {
  if (!Editando()) return;
  MainTable->FieldByName("CID_ORIG_DESC")
      ->SetValue(BuscaValor("ZELTA_FIN.CIDADE", "DESCRICAO", "ID_CIDADE",
                            MainTable->FieldByName("ORIGEM_FRETE")->Value()));
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit22Exit(TObject*) {
  if (!Editando()) return;
  MainTable->FieldByName("CID_DEST_DESC")
      ->SetValue(BuscaValor("ZELTA_FIN.CIDADE", "DESCRICAO", "ID_CIDADE",
                            MainTable->FieldByName("DESTINO_FRETE")->Value()));
}

namespace {

rtl::Variant PesquisaCidade() {
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  return F_PesquisaGlobal5->Open(
      "SELECT ID_CIDADE \"Código\", DESCRICAO \"Cidade\", UF \"UF\" FROM ZELTA_FIN.CIDADE", 1, 2,
      3, pgWordSearch, "");
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::btnCidadeOrigemClick(TObject*) {
  const rtl::Variant v = PesquisaCidade();
  if (v.IsNull() || !Editando()) return;
  MainTable->FieldByName("ORIGEM_FRETE")->SetValue(v);
  DBEdit19Exit(DBEdit19);
}

void TF_Nota_Entrada_Detalhe_Novo::btnCidadeDestinoClick(TObject*) {
  const rtl::Variant v = PesquisaCidade();
  if (v.IsNull() || !Editando()) return;
  MainTable->FieldByName("DESTINO_FRETE")->SetValue(v);
  DBEdit22Exit(DBEdit22);
}

void TF_Nota_Entrada_Detalhe_Novo::b_NF_OrigemClick(TObject*) {
  if (!Editando()) return;
  data::TDataSet& n = *MainTable;
  const bool cliente = DBEdit1->DataField() == "CODIGO_CLIENTE";
  const char* parte = cliente ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR";
  const rtl::Variant codigo = n.FieldByName(parte)->Value();
  const bool restringe = !rtl::Trim(Txt(codigo)).empty();
  std::string sql =
      "SELECT N.NOTA_ENTRADA \"N° NF\", N.SERIE \"Série\",";
  sql += cliente ? " NVL(N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR) \"Cliente\","
                   " NVL(C.RAZAO_SOCIAL, F.RAZAO_SOCIAL) \"Razão Social\","
                   " N.SEQUENCIAL_NOTA_ENTRADA \"Chave NF\""
                 : " NVL(N.CODIGO_FORNECEDOR, N.CODIGO_CLIENTE) \"Fornecedor\","
                   " NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL) \"Razão Social\","
                   " N.SEQUENCIAL_NOTA_ENTRADA \"Chave NF\", NVL(F.CGC, C.CGC) \"CGC\"";
  sql +=
      " FROM ZELTA_MAT.NOTA_ENTRADA N"
      " LEFT JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA CAT"
      "   ON CAT.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA"
      " LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
      " LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR"
      " WHERE N.CODIGO_EMPRESA = :EMPRESA";
  if (restringe) sql += std::string(" AND N.") + parte + " = :PARTE";
  data::TParams p;
  p.CreateParam(data::ftFloat, "EMPRESA", data::ptInput)
      ->SetAsFloat(Num(n.FieldByName("CODIGO_EMPRESA")->Value()));
  if (restringe) p.CreateParam(data::ftFloat, "PARTE", data::ptInput)->SetAsFloat(Num(codigo));
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  const rtl::Variant escolhida = F_PesquisaGlobal5->Open(sql, p, 5, 1, 3, pgWordSearch, "");
  if (escolhida.IsNull() || !Editando()) return;
  data::TQuery o(&Database1());
  o.SetSQLText(
      "SELECT NOTA_ENTRADA, SERIE, CODIGO_CLIENTE, CODIGO_FORNECEDOR FROM ZELTA_MAT.NOTA_ENTRADA"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :K");
  o.ParamByName("K")->SetAsFloat(Num(escolhida));
  o.Open();
  if (o.IsEmpty()) return;
  n.FieldByName("NOTA_COMPLEMENTO")->SetValue(o.FieldByName("NOTA_ENTRADA")->Value());
  n.FieldByName("SERIE_COMPLEMENTO")->SetValue(o.FieldByName("SERIE")->Value());
  if (cliente) {
    n.FieldByName("CODIGO_CLIENTE")->SetValue(o.FieldByName("CODIGO_CLIENTE")->Value());
  } else {
    const rtl::Variant fornecedor = o.FieldByName("CODIGO_FORNECEDOR")->Value();
    n.FieldByName("CODIGO_FORNECEDOR")
        ->SetValue(Num(fornecedor) > 0 ? fornecedor : o.FieldByName("CODIGO_CLIENTE")->Value());
  }
  DBEdit1Exit(DBEdit1);
}
