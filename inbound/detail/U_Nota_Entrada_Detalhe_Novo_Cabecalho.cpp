// The header of the inbound note: the party found by code or CNPJ, the company, the document
// model with its access key, series and dates, the currency, the rural property, the energy
// fields, the totals and the weights.
#include <cmath>
#include <string>
#include <vector>

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA_Controles.h"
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
  if (v.IsNull()) return 0;
  try {
    return v.AsFloat();
  } catch (const std::exception&) {
    return 0;
  }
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

// A statement of the session with bound values; its first row, or none.
struct TLinha {
  std::unique_ptr<data::TQuery> q;
  bool Achou() const { return !q->IsEmpty(); }
  rtl::Variant operator[](const char* c) const { return q->FieldByName(c)->Value(); }
};
TLinha Le(const std::string& sql, const std::vector<std::pair<const char*, rtl::Variant>>& p) {
  TLinha l{std::make_unique<data::TQuery>(&Database1())};
  l.q->SetSQLText(sql);
  for (const auto& [nome, valor] : p) {
    data::TParam* par = l.q->ParamByName(nome);
    if (valor.IsNull()) par->SetDataType(data::ftString);
    par->SetValue(valor);
  }
  l.q->Open();
  return l;
}

constexpr const char* kMascaraPlaca = "LLL 0A00";

}  // namespace

bool TF_Nota_Entrada_Detalhe_Novo::Editando() const {
  return MainTable && MainTable->Active() && MainTable->Editing();
}

// The handlers the form binds to the header's controls.
void TF_Nota_Entrada_Detalhe_Novo::LigaCabecalho() {
  DBEdit1->OnEnter = [this](TObject* s) { DBEdit1Enter(s); };
  DBEdtCNPJPessoa->OnEnter = [this](TObject* s) { DBEdit1Enter(s); };
  DBEdit1->OnChange = [this](TObject* s) { DBEdit1Change(s); };
  DBEdtCNPJPessoa->OnChange = [this](TObject* s) { DBEdit1Change(s); };
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdtCNPJPessoa->OnExit = [this](TObject* s) { DBEdtCNPJPessoaExit(s); };
  edtCodTransparente->OnEnter = [this](TObject* s) { edtCodTransparenteEnter(s); };
  edtCNPJTransparente->OnEnter = [this](TObject* s) { edtCNPJTransparenteEnter(s); };
  edtCodTransparente->OnExit = [this](TObject* s) { edtCodTransparenteExit(s); };
  edtCNPJTransparente->OnExit = [this](TObject* s) { edtCodTransparenteExit(s); };
  b_fornecedor->OnClick = [this](TObject* s) { b_fornecedorClick(s); };
  b_empresa->OnClick = [this](TObject* s) { b_empresaClick(s); };
  DBEdit5->OnExit = [this](TObject* s) { DBEdit5Exit(s); };
  b_categoria->OnClick = [this](TObject* s) { b_categoriaClick(s); };
  DBEdit28->OnExit = [this](TObject* s) { DBEdit28Exit(s); };
  DBEdtModeloDocumento->OnExit = [this](TObject* s) { DBEdtModeloDocumentoExit(s); };
  DBEdit_ChaveAcessoNFe->OnExit = [this](TObject* s) { DBEdit_ChaveAcessoNFeExit(s); };
  DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
  DBDateEdit1->OnEnter = [this](TObject* s) { DBDateEdit1Enter(s); };
  DBDateEdit1->OnExit = [this](TObject* s) { DBDateEdit1Exit(s); };
  DBDateEdit1->OnCloseUp = [this](TObject* s) { DBDateEdit1PropertiesCloseUp(s); };
  dbDataEmissao->OnEnter = [this](TObject* s) { dbDataEmissaoEnter(s); };
  b_moeda->OnClick = [this](TObject* s) { b_moedaClick(s); };
  DBEdit31->OnExit = [this](TObject* s) { DBEdit31Exit(s); };
  b_propriedade->OnClick = [this](TObject* s) { b_propriedadeClick(s); };
  DBEdit32->OnExit = [this](TObject* s) { DBEdit32Exit(s); };
  DBEdit7->OnEnter = [this](TObject* s) { DBEdit7Enter(s); };
  DBEdit7->OnExit = [this](TObject* s) { DBEdit7Exit(s); };
  DBEdit9->OnEnter = [this](TObject* s) { DBEdit9Enter(s); };
  DBEdit9->OnExit = [this](TObject* s) { DBEdit9Exit(s); };
  DBEdit8->OnExit = [this](TObject* s) { DBEdit8Exit(s); };
  for (TDBEdit* e : {DBEdit6, DBEdit27, DBEdit26, DBEdit29})
    e->OnExit = [this](TObject* s) { TotalDigitadoExit(s); };
  DBEdit10->OnEnter = [this](TObject* s) { DBEdit10Enter(s); };
  DBEdit13->OnExit = [this](TObject*) { TransportadoraAlterada(); };
  DBEdit17->OnExit = [this](TObject*) { ModalidadeTransporteAlterada(); };
  // F3 opens the look-up of the field, when its button may be used.
  auto f3 = [](TDBEdit* campo, TSpeedButton* botao) {
    campo->OnKeyDown = [botao](TObject*, Word& key, TShiftState) {
      if (key == VK_F3 && botao->Enabled()) botao->Click();
    };
  };
  f3(DBEdit1, b_fornecedor);
  f3(DBEdtCNPJPessoa, b_fornecedor);
  f3(DBEdit5, b_empresa);
  f3(DBEdit28, b_categoria);
  f3(DBEdit31, b_moeda);
  f3(DBEdit32, b_propriedade);
}

// ------------------------------------------------------------------------------ party

void TF_Nota_Entrada_Detalhe_Novo::alternaDicasPessoa() {
  const bool vazios = MainTable && MainTable->Active() && rtl::Trim(DBEdit1->Text()).empty() &&
                      rtl::Trim(DBEdtCNPJPessoa->Text()).empty() && !DBEdit1->Focused() &&
                      !DBEdtCNPJPessoa->Focused();
  if (vazios) {
    DBEdit1->SendToBack();
    DBEdtCNPJPessoa->SendToBack();
    edtCodTransparente->BringToFront();
    edtCNPJTransparente->BringToFront();
  } else {
    edtCodTransparente->SendToBack();
    edtCNPJTransparente->SendToBack();
    DBEdit1->BringToFront();
    DBEdtCNPJPessoa->BringToFront();
  }
  edtCodTransparente->SetVisible(vazios);
  edtCNPJTransparente->SetVisible(vazios);
  verificaPropriedadeRural();
}

void TF_Nota_Entrada_Detalhe_Novo::edtCodTransparenteEnter(TObject*) {
  edtCodTransparente->SendToBack();
  DBEdit1->BringToFront();
  FocaSePuder(DBEdit1);
}

void TF_Nota_Entrada_Detalhe_Novo::edtCNPJTransparenteEnter(TObject*) {
  edtCNPJTransparente->SendToBack();
  DBEdtCNPJPessoa->BringToFront();
  FocaSePuder(DBEdtCNPJPessoa);
}

void TF_Nota_Entrada_Detalhe_Novo::edtCodTransparenteExit(TObject*) {
  alternaDicasPessoa();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit1Enter(TObject*) {
  vCGCFornecedorold = Txt(MainTable->FieldByName("CODIGO_FORNECEDOR")->Value());
  alternaDicasPessoa();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit1Change(TObject*) {
  if (!DBEdit1->Focused() || !Editando()) return;
  data::TDataSet& n = *MainTable;
  if (valida_comissao && !n.FieldByName("ID_CONTA_CORRENTE_AGENTE")->IsNull())
    n.FieldByName("ID_CONTA_CORRENTE_AGENTE")->Clear();
  if ((valida_comissao_compra || valida_fechamento_frete_compra) &&
      !n.FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->IsNull())
    n.FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->Clear();
}

void TF_Nota_Entrada_Detalhe_Novo::b_fornecedorClick(TObject*) {
  if (!DBEdit1->CanFocus()) return;
  FocaSePuder(DBEdit1);
  vCGCFornecedorold = "0";
  const bool cliente = DBEdit1->DataField() == "CODIGO_CLIENTE";
  const std::string sql =
      cliente ? "SELECT C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\","
                " C.CGC \"CGC\", C.NOME_FANTAZIA \"Fantasia\""
                "  FROM ZELTA_FIN.CLIENTE C JOIN ZELTA_VEN.V_ENTIDADE V ON V.ID_ENTIDADE = "
                "C.ID_ENTIDADE"
                " ORDER BY C.RAZAO_SOCIAL"
              : "SELECT F.RAZAO_SOCIAL \"Razão Social\", F.CODIGO_FORNECEDOR \"Código\","
                " F.CGC \"CGC\", F.NOME_FANTASIA \"Fantasia\""
                "  FROM ZELTA_MAT.FORNECEDOR F JOIN ZELTA_VEN.V_ENTIDADE V"
                "    ON V.ID_ENTIDADE = F.ID_ENTIDADE"
                " ORDER BY F.RAZAO_SOCIAL";
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  const rtl::Variant escolhido = F_PesquisaGlobal5->Open(sql, 2, 1, 3, pgWordSearch, "");
  if (!escolhido.IsNull() && !Txt(escolhido).empty() && Editando()) {
    vCodigoPesquisado = Txt(escolhido);
    data::TDataSet& n = *MainTable;
    const char* tabela = cliente ? "ZELTA_FIN.CLIENTE" : "ZELTA_MAT.FORNECEDOR";
    const char* chave = cliente ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR";
    n.FieldByName("ID_ENTIDADE")->SetValue(BuscaValor(tabela, "ID_ENTIDADE", chave, escolhido));
    const std::string mostrado = rtl::Trim(DBEdit1->Text());
    if (vCodigoPesquisado != mostrado && !mostrado.empty() && DBEdit33->Visible()) {
      MessageDlg("A Nota Fiscal de origem informada não pertence a esse fornecedor!", mtWarning,
                 {mbOK});
      n.FieldByName(chave)->SetValue(escolhido);
      DBEdit1Exit(DBEdit1);
      n.FieldByName("NOTA_COMPLEMENTO")->Clear();
      n.FieldByName("SERIE_COMPLEMENTO")->Clear();
    } else {
      n.FieldByName(chave)->SetValue(escolhido);
      DBEdit1Exit(DBEdit1);
    }
  }
  Panel1->SetHeight(grbContratoDespesas->Visible() ? 320 : 220);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit1Exit(TObject* Sender) {
  SaiParte(Sender);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdtCNPJPessoaExit(TObject* Sender) {
  SaiParte(Sender);
}

void TF_Nota_Entrada_Detalhe_Novo::SaiParte(TObject* Sender) {
  // Whatever happens below, the next entry compares with the code now held.
  struct TAoSair {
    TF_Nota_Entrada_Detalhe_Novo& j;
    ~TAoSair() {
      if (j.MainTable && j.MainTable->Active())
        j.vCGCFornecedorold = Txt(j.MainTable->FieldByName("CODIGO_FORNECEDOR")->Value());
      j.vCodigoPesquisado.clear();
      j.alternaDicasPessoa();
    }
  } aoSair{*this};
  if (!Editando()) return;
  data::TDataSet& n = *MainTable;
  auto* deixado = dynamic_cast<TDBEdit*>(Sender);
  TDBEdit* outro = deixado == DBEdit1 ? DBEdtCNPJPessoa : DBEdit1;
  if (deixado && rtl::Trim(deixado->Text()).empty()) n.FieldByName(outro->DataField())->Clear();
  ctrl = deixado;
  if (DBEdit1->DataField() == "CODIGO_CLIENTE")
    buscaCliente();
  else
    buscaFornecedor();
  if (!n.FieldByName("ID_PROPRIEDADE_RURAL")->IsNull()) {
    TLinha p =
        Le("SELECT NVL(CI.UF, P.UF) UF FROM ZELTA_VEN.V_PROPRIEDADE_RURAL P"
           "  LEFT JOIN ZELTA_FIN.CEP CE ON CE.CEP = P.CEP"
           "  LEFT JOIN ZELTA_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE"
           " WHERE P.ID_PROPRIEDADE_RURAL = :P",
           {{"P", n.FieldByName("ID_PROPRIEDADE_RURAL")->Value()}});
    if (p.Achou()) n.FieldByName("UF_CLIENTE_FORNECEDOR")->SetValue(p["UF"]);
  }
  const double cliente = Num(n.FieldByName("CODIGO_CLIENTE")->Value());
  const double fornecedor = Num(n.FieldByName("CODIGO_FORNECEDOR")->Value());
  if (cliente != v_codigo_cliente_old || fornecedor != v_codigo_fornecedor_old)
    sugereTransportadora();
  v_codigo_cliente_old = cliente;
  v_codigo_fornecedor_old = fornecedor;
}

void TF_Nota_Entrada_Detalhe_Novo::buscaFornecedor() {
  if (!Editando()) return;
  data::TDataSet& n = *MainTable;
  auto campo = [&n](const char* c) { return n.FieldByName(c); };
  const std::string atual = Txt(campo("CODIGO_FORNECEDOR")->Value());
  if (atual == vCGCFornecedorold && !atual.empty() && Num(campo("CODIGO_FORNECEDOR")->Value()) != 0)
    return;
  for (const char* c :
       {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "CODIGO_CLIENTE_FORNECEDOR",
        "NOME_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR", "ID_CONTRATO", "DESCRICAO_CONTRATO",
        "VALOR_TITULO", "NUMERO_TITULO", "VENCIMENTO_PARCELA"})
    campo(c)->Clear();
  const bool porCnpj = ctrl == DBEdtCNPJPessoa || ctrl == edtCNPJTransparente;
  const std::string cnpj = porCnpj ? rtl::Trim(Txt(campo("CGC_FORNECEDOR")->Value())) : "";
  const rtl::Variant codigo =
      porCnpj ? rtl::Variant(0.0) : rtl::Variant(Num(campo("CODIGO_FORNECEDOR")->Value()));
  TLinha f =
      Le("SELECT CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, ID_ENTIDADE FROM ZELTA_MAT.FORNECEDOR"
         " WHERE CODIGO_FORNECEDOR = :CODIGO OR CGC = :CNPJ ORDER BY CODIGO_FORNECEDOR",
         {{"CODIGO", codigo}, {"CNPJ", cnpj.empty() ? rtl::Variant() : rtl::Variant(cnpj)}});
  for (const char* c : {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR",
                        "CODIGO_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR", "CGC_FORNECEDOR"})
    campo(c)->Clear();
  if (!f.Achou()) return;
  f.q->Last();
  const int achados = f.q->RecordCount();
  f.q->First();
  rtl::Variant cod, nome, uf, doc;
  if (achados == 1) {
    if (EntidadeAtiva(static_cast<std::int64_t>(Num(f["ID_ENTIDADE"]))) == 0) {
      MessageDlg(
          "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
          "Entidades! ",
          mtError, {mbOK});
      rtl::Abort();
    }
    cod = f["CODIGO_FORNECEDOR"];
    nome = f["RAZAO_SOCIAL"];
    uf = f["UF"];
    doc = f["CGC"];
  } else {
    std::string n2, u2;
    const std::string c2 = escolheFornecedorCNPJ(Txt(f["CGC"]), n2, u2);
    if (!c2.empty()) {
      cod = rtl::Variant(std::stod(c2));
      nome = rtl::Variant(n2);
      uf = rtl::Variant(u2);
    }
    doc = f["CGC"];
  }
  campo("CODIGO_FORNECEDOR")->SetValue(cod);
  campo("CODIGO_CLIENTE_FORNECEDOR")->SetValue(cod);
  campo("RAZAO_SOCIAL_FORNECEDOR")->SetValue(nome);
  campo("NOME_CLIENTE_FORNECEDOR")->SetValue(nome);
  campo("UF_CLIENTE_FORNECEDOR")->SetValue(uf);
  campo("CGC_FORNECEDOR")->SetValue(doc);
  if (cod.IsNull()) return;
  TLinha d =
      Le("SELECT PA.CODIGO_PAIS, E.TIPO_ENTIDADE, MAX(P.ID_PROPRIEDADE_RURAL) PROPRIEDADE"
         "  FROM ZELTA_MAT.FORNECEDOR F"
         "  JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE"
         "  LEFT JOIN ZELTA_VEN.V_PROPRIEDADE_RURAL P ON P.ID_ENTIDADE = F.ID_ENTIDADE"
         "  LEFT JOIN ZELTA_FIS.PAIS PA ON PA.ID_PAIS = E.ID_PAIS"
         " WHERE F.CODIGO_FORNECEDOR = :F GROUP BY PA.CODIGO_PAIS, E.TIPO_ENTIDADE",
         {{"F", cod}});
  if (!d.Achou()) return;
  habilitaPropriedadeRural(!d["PROPRIEDADE"].IsNull());
  // The plate of a Brazilian vehicle has its own shape.
  campo("PLACA_VEICULO")->SetEditMask(Num(d["CODIGO_PAIS"]) == 55 ? kMascaraPlaca : "");
  // The number takes the shape the company gives its suppliers' documents; a foreign
  // supplier's number keeps its own.
  std::string mascara;
  if (Txt(d["TIPO_ENTIDADE"]) != "E") {
    data::TQuery& parametros = *lista_->Q_NotaEntradaParametro;
    if (parametros.Active() && !parametros.IsEmpty())
      mascara = Txt(parametros.FieldByName("MASCARA_NUMERO_DOCUMENTO")->Value());
  }
  campo("NOTA_ENTRADA")->SetDisplayFormat(mascara);
  campo("NOTA_ENTRADA")->SetEditMask(mascara);
  DBEdit4->SetEditMask(mascara);
}

std::string TF_Nota_Entrada_Detalhe_Novo::escolheFornecedorCNPJ(const std::string& cnpj,
                                                                std::string& nome,
                                                                std::string& uf) {
  nome.clear();
  uf.clear();
  data::TParams p;
  p.CreateParam(data::ftString, "CNPJ", data::ptInput)->SetAsString(cnpj);
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  const rtl::Variant escolhido = F_PesquisaGlobal5->Open(
      "SELECT F.CODIGO_FORNECEDOR \"Código\", F.RAZAO_SOCIAL \"Razão Social\","
      " E.ENDERECO \"Endereço\", F.UF \"UF\""
      "  FROM ZELTA_MAT.FORNECEDOR F LEFT JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = "
      "F.ID_ENTIDADE"
      " WHERE F.CGC = :CNPJ ORDER BY F.CODIGO_FORNECEDOR",
      p, 1, 2, 3, pgWordSearch, "");
  if (escolhido.IsNull() || Txt(escolhido).empty()) return "";
  TLinha f = Le("SELECT RAZAO_SOCIAL, UF FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F",
                {{"F", escolhido}});
  if (!f.Achou()) return "";
  nome = Txt(f["RAZAO_SOCIAL"]);
  uf = Txt(f["UF"]);
  return rtl::FormatFloat("0", Num(escolhido));
}

void TF_Nota_Entrada_Detalhe_Novo::buscaCliente() {
  // While the window is being shown the client stays as stored.
  if (!V_Carrega_CPF_CNPJ || !Editando()) return;
  data::TDataSet& n = *MainTable;
  auto campo = [&n](const char* c) { return n.FieldByName(c); };
  for (const char* c : {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR",
                        "CODIGO_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR"})
    campo(c)->Clear();
  const bool porCnpj = ctrl == DBEdtCNPJPessoa || ctrl == edtCNPJTransparente;
  const std::string cnpj = porCnpj ? rtl::Trim(Txt(campo("CGC_CLIENTE")->Value())) : "";
  TLinha c =
      Le("SELECT CODIGO_CLIENTE, RAZAO_SOCIAL, UF, CGC, ID_ENTIDADE FROM ZELTA_FIN.CLIENTE"
         " WHERE CODIGO_CLIENTE = :CODIGO OR CGC = :CNPJ ORDER BY CODIGO_CLIENTE",
         {{"CODIGO",
           porCnpj ? rtl::Variant(0.0) : rtl::Variant(Num(campo("CODIGO_CLIENTE")->Value()))},
          {"CNPJ", cnpj.empty() ? rtl::Variant() : rtl::Variant(cnpj)}});
  if (c.Achou()) {
    if (EntidadeAtiva(static_cast<std::int64_t>(Num(c["ID_ENTIDADE"]))) == 0) {
      MessageDlg(
          "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de "
          "Entidades! ",
          mtError, {mbOK});
      rtl::Abort();
    }
    campo("CODIGO_CLIENTE")->SetValue(c["CODIGO_CLIENTE"]);
    campo("CODIGO_CLIENTE_FORNECEDOR")->SetValue(c["CODIGO_CLIENTE"]);
    campo("RAZAO_SOCIAL_CLIENTE")->SetValue(c["RAZAO_SOCIAL"]);
    campo("NOME_CLIENTE_FORNECEDOR")->SetValue(c["RAZAO_SOCIAL"]);
    campo("UF_CLIENTE_FORNECEDOR")->SetValue(c["UF"]);
    campo("CGC_CLIENTE")->SetAsString(Txt(c["CGC"]));
  } else {
    for (const char* k : {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "NOME_CLIENTE_FORNECEDOR",
                          "CODIGO_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR", "CGC_CLIENTE"})
      campo(k)->Clear();
  }
  verificaPropriedadeCliente();
}

// ---------------------------------------------------------------------- rural property

void TF_Nota_Entrada_Detalhe_Novo::habilitaPropriedadeRural(bool has) {
  if (!has && Editando()) {
    MainTable->FieldByName("ID_PROPRIEDADE_RURAL")->Clear();
    MainTable->FieldByName("DESC_PROPRIEDADE_RURAL")->Clear();
  }
  panel_propriedade->SetVisible(has);
  DBEdit32->SetEnabled(has);
  DBEdit32->SetReadOnly(!has);
  b_propriedade->SetEnabled(has);
}

void TF_Nota_Entrada_Detalhe_Novo::verificaPropriedadeRural() {
  if (!MainTable || !MainTable->Active()) return;
  if (DBEdit1->DataField() == "CODIGO_CLIENTE")
    verificaPropriedadeCliente();
  else
    verificaPropriedadeFornecedor();
}

void TF_Nota_Entrada_Detalhe_Novo::verificaPropriedadeFornecedor() {
  TLinha p =
      Le("SELECT COUNT(*) N FROM ZELTA_MAT.FORNECEDOR F"
         "  JOIN ZELTA_VEN.V_PROPRIEDADE_RURAL P ON P.ID_ENTIDADE = F.ID_ENTIDADE"
         " WHERE F.CODIGO_FORNECEDOR = :F",
         {{"F", rtl::Variant(Num(MainTable->FieldByName("CODIGO_FORNECEDOR")->Value()))}});
  habilitaPropriedadeRural(Num(p["N"]) > 0);
}

void TF_Nota_Entrada_Detalhe_Novo::verificaPropriedadeCliente() {
  TLinha p =
      Le("SELECT COUNT(*) N FROM ZELTA_FIN.CLIENTE C"
         "  JOIN ZELTA_VEN.V_PROPRIEDADE_RURAL P ON P.ID_ENTIDADE = C.ID_ENTIDADE"
         " WHERE C.CODIGO_CLIENTE = :C",
         {{"C", rtl::Variant(Num(MainTable->FieldByName("CODIGO_CLIENTE")->Value()))}});
  habilitaPropriedadeRural(Num(p["N"]) > 0);
}

void TF_Nota_Entrada_Detalhe_Novo::b_propriedadeClick(TObject*) {
  FocaSePuder(DBEdit32);
  const bool cliente = DBEdit1->DataField() == "CODIGO_CLIENTE";
  data::TParams p;
  p.CreateParam(data::ftFloat, "PARTE", data::ptInput)
      ->SetAsFloat(
          Num(MainTable->FieldByName(cliente ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR")->Value()));
  const std::string sql =
      std::string(
          "SELECT P.ID_PROPRIEDADE_RURAL \"Código\", P.INSCRICAO_PRODUTOR \"Inscrição\","
          " P.DESCRICAO \"Nome\", P.ENDERECO \"Endereço\""
          "  FROM ZELTA_VEN.V_PROPRIEDADE_RURAL P WHERE P.ID_ENTIDADE = (SELECT ID_ENTIDADE "
          "FROM ") +
      (cliente ? "ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :PARTE)"
               : "ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :PARTE)") +
      " ORDER BY P.DESCRICAO";
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  const rtl::Variant escolhido = F_PesquisaGlobal5->Open(sql, p, 1, 3, 3, pgWordSearch, "");
  if (escolhido.IsNull() || Txt(escolhido).empty() || !Editando()) return;
  MainTable->FieldByName("ID_PROPRIEDADE_RURAL")->SetValue(escolhido);
  DBEdit32Exit(DBEdit32);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit32Exit(TObject*) {
  if (!Editando()) return;
  data::TDataSet& n = *MainTable;
  if (n.FieldByName("ID_PROPRIEDADE_RURAL")->IsNull()) {
    n.FieldByName("DESC_PROPRIEDADE_RURAL")->Clear();
    return;
  }
  TLinha p =
      Le("SELECT P.DESCRICAO, NVL(CI.UF, P.UF) UF FROM ZELTA_VEN.V_PROPRIEDADE_RURAL P"
         "  LEFT JOIN ZELTA_FIN.CEP CE ON CE.CEP = P.CEP"
         "  LEFT JOIN ZELTA_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE"
         " WHERE P.ID_PROPRIEDADE_RURAL = :P",
         {{"P", n.FieldByName("ID_PROPRIEDADE_RURAL")->Value()}});
  if (!p.Achou()) return;
  n.FieldByName("UF_CLIENTE_FORNECEDOR")->SetValue(p["UF"]);
  n.FieldByName("DESC_PROPRIEDADE_RURAL")->SetValue(p["DESCRICAO"]);
}

// -------------------------------------------------------------------- carrier of a CT-e

void TF_Nota_Entrada_Detalhe_Novo::sugereTransportadora() {
  data::TDataSet& n = *MainTable;
  if (Txt(n.FieldByName("CODIGO_MODELO_DOCUMENTO")->Value()) != "57" ||
      !tbsTransporte->TabVisible() || !Editando())
    return;
  const double cliente = Num(n.FieldByName("CODIGO_CLIENTE")->Value());
  const double fornecedor = Num(n.FieldByName("CODIGO_FORNECEDOR")->Value());
  if (cliente == v_codigo_cliente_old && fornecedor == v_codigo_fornecedor_old) return;
  const bool porCliente = !n.FieldByName("CODIGO_CLIENTE")->IsNull();
  const double parte = porCliente ? cliente : fornecedor;
  const bool nova = n.State() == data::dsInsert;
  data::TField* transportadora = n.FieldByName("SEQUENCIAL_TRANSPORTADORA");
  if (parte <= 0) {
    if (nova && !transportadora->IsNull()) {
      transportadora->Clear();
      n.FieldByName("RAZAO_SOCIAL")->Clear();
    }
    return;
  }
  // The carrier is the party's own entity registered as a carrier.
  TLinha t = Le(std::string("SELECT T.SEQUENCIAL_TRANSPORTADORA, T.RAZAO_SOCIAL FROM "
                            "ZELTA_VEN.TRANSPORTADORA T JOIN ") +
                    (porCliente ? "ZELTA_FIN.CLIENTE P ON P.ID_ENTIDADE = T.ID_ENTIDADE"
                                  " WHERE P.CODIGO_CLIENTE = :PARTE"
                                : "ZELTA_MAT.FORNECEDOR P ON P.ID_ENTIDADE = T.ID_ENTIDADE"
                                  " WHERE P.CODIGO_FORNECEDOR = :PARTE") +
                    " ORDER BY T.SEQUENCIAL_TRANSPORTADORA",
                {{"PARTE", rtl::Variant(parte)}});
  if (t.Achou()) {
    const double achada = Num(t["SEQUENCIAL_TRANSPORTADORA"]);
    if (achada != Num(transportadora->Value())) {
      const bool troca = nova || transportadora->IsNull() ||
                         MessageDlg("Deseja alterar a Transportadora da aba de Transporte ?",
                                    mtConfirmation, mbYesNo) == mrYes;
      if (troca) {
        transportadora->SetValue(t["SEQUENCIAL_TRANSPORTADORA"]);
        n.FieldByName("RAZAO_SOCIAL")->SetValue(t["RAZAO_SOCIAL"]);
      }
    }
  } else {
    transportadora->Clear();
    n.FieldByName("RAZAO_SOCIAL")->Clear();
  }
  TransportadoraAlterada();
}

// The carrier's name follows its code; the transport page's own work checks it further.
void TF_Nota_Entrada_Detalhe_Novo::TransportadoraAlterada() {
  if (!Editando()) return;
  data::TDataSet& n = *MainTable;
  n.FieldByName("RAZAO_SOCIAL")
      ->SetValue(n.FieldByName("SEQUENCIAL_TRANSPORTADORA")->IsNull()
                     ? rtl::Variant()
                     : BuscaValor("ZELTA_VEN.TRANSPORTADORA", "RAZAO_SOCIAL",
                                  "SEQUENCIAL_TRANSPORTADORA",
                                  n.FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value()));
}

// The modality typed by its code: its key and description.
void TF_Nota_Entrada_Detalhe_Novo::ModalidadeTransporteAlterada() {
  if (!Editando()) return;
  data::TDataSet& n = *MainTable;
  const rtl::Variant codigo = n.FieldByName("CODIGO_MODALIDADE_TRANSPORTE")->Value();
  TLinha m =
      Le("SELECT ID_MODALIDADE_TRANSPORTE, DESCRICAO FROM ZELTA_MAT.MODALIDADE_TRANSPORTE"
         " WHERE CODIGO_MODALIDADE_TRANSPORTE = :C",
         {{"C", codigo.IsNull() ? rtl::Variant() : rtl::Variant(Txt(codigo))}});
  n.FieldByName("ID_MODALIDADE_TRANSPORTE")
      ->SetValue(m.Achou() ? m["ID_MODALIDADE_TRANSPORTE"] : rtl::Variant());
  n.FieldByName("DESCRICAO_MODALIDADE_TRANSP")
      ->SetValue(m.Achou() ? m["DESCRICAO"] : rtl::Variant());
}

// -------------------------------------------------------------------------- company

void TF_Nota_Entrada_Detalhe_Novo::b_empresaClick(TObject*) {
  FocaSePuder(DBEdit5);
  if (!F_PesquisaGlobal) Application->CreateForm(F_PesquisaGlobal);
  F_PesquisaGlobal->Query->Close();
  F_PesquisaGlobal->Query->SetDatabase(&Database1());
  F_PesquisaGlobal->Query->SetSQLText(
      "SELECT CODIGO_EMPRESA \"Código Empresa\", RAZAO_SOCIAL \"Razão Social\""
      "  FROM ZELTA_FIS.EMPRESA WHERE ZELTA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"
      " ORDER BY CODIGO_EMPRESA");
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = false;
  const rtl::Variant escolhida = F_PesquisaGlobal->Open();
  if (escolhida.IsNull() || !Editando()) return;
  MainTable->FieldByName("CODIGO_EMPRESA")->SetValue(escolhida);
  DBEdit5Exit(DBEdit5);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit5Exit(TObject*) {
  if (!Editando()) return;
  data::TDataSet& n = *MainTable;
  TLinha e =
      Le("SELECT E.RAZAO_SOCIAL, E.UF, P.CODIGO_PAIS FROM ZELTA_FIS.EMPRESA E"
         "  JOIN ZELTA_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS"
         " WHERE E.CODIGO_EMPRESA = :E AND ZELTA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1",
         {{"E", rtl::Variant(Num(n.FieldByName("CODIGO_EMPRESA")->Value()))}});
  if (!e.Achou()) {
    MessageDlg("Empresa não permitida ou não cadastrada!", mtError, {mbOK});
    n.FieldByName("CODIGO_EMPRESA")->Clear();
    FocaSePuder(DBEdit5);
    rtl::Abort();
  }
  n.FieldByName("RAZAO_SOCIAL_EMPRESA")->SetValue(e["RAZAO_SOCIAL"]);
  n.FieldByName("UF_EMPRESA")->SetValue(e["UF"]);
  n.FieldByName("CODIGO_PAIS")->SetValue(e["CODIGO_PAIS"]);
  exibeConsultaChaveAcesso();
  if (!rtl::Trim(Txt(n.FieldByName("CHAVE_ACESSO_NFE")->Value())).empty()) {
    v_ChaveAcessoNfe.clear();
    ErroChaveAcessoSefaz = "N";
    DBEdit_ChaveAcessoNFeExit(DBEdit_ChaveAcessoNFe);
  }
}

// ------------------------------------------------------------------ model and access key

void TF_Nota_Entrada_Detalhe_Novo::DBEdtModeloDocumentoExit(TObject*) {
  data::TDataSet& n = *MainTable;
  const std::string modelo = rtl::Trim(Txt(n.FieldByName("CODIGO_MODELO_DOCUMENTO")->Value()));
  auto ehCTe = [](const std::string& m) { return m == "57" || m == "63" || m == "67"; };
  if (!n.Editing()) n.Edit();
  if (modelo.empty()) {
    n.FieldByName("DESCRICAO_MODELO_DOCUMENTO")->Clear();
    n.FieldByName("ID_MODELO_DOCUMENTO_EFD")->Clear();
  } else {
    TLinha m =
        Le("SELECT ID_MODELO_DOCUMENTO_EFD, DESCRICAO FROM ZELTA_FIS.MODELO_DOCUMENTO_EFD"
           " WHERE CODIGO = :C ORDER BY ID_MODELO_DOCUMENTO_EFD",
           {{"C", rtl::Variant(modelo)}});
    if (!m.Achou()) {
      n.FieldByName("DESCRICAO_MODELO_DOCUMENTO")->SetAsString("");
      n.FieldByName("ID_MODELO_DOCUMENTO_EFD")->Clear();
      MessageDlg("Modelo do Documento inválido ou não cadastrado!", mtWarning, {mbOK});
      FocaSePuder(DBEdtModeloDocumento);
      rtl::Abort();
    }
    n.FieldByName("DESCRICAO_MODELO_DOCUMENTO")->SetValue(m["DESCRICAO"]);
    n.FieldByName("ID_MODELO_DOCUMENTO_EFD")->SetValue(m["ID_MODELO_DOCUMENTO_EFD"]);
    controlaAbaEnergia();
    if (modelo != v_codigo_modelo_documento_old) {
      if (!ehCTe(modelo) && NFeEstorno != 1) {
        tbsTransporte->SetTabVisible(false);
        if (ehCTe(v_codigo_modelo_documento_old))
          for (const char* c : {"TIPO_FRETE", "CODIGO_MODALIDADE_TRANSPORTE",
                                "ID_MODALIDADE_TRANSPORTE", "DESCRICAO_MODALIDADE_TRANSP"})
            n.FieldByName(c)->Clear();
      } else {
        tbsTransporte->SetTabVisible(true);
        controlaModalidadeTransporte();
      }
      exibePageControlInferior();
    }
    sugereTransportadora();
    v_codigo_modelo_documento_old = modelo;
  }
  ExibeChaveAcesso();
  exibeConsultaChaveAcesso();
  if (PnConsultaChaveAcesso->Visible()) {
    v_ChaveAcessoNfe.clear();
    ErroChaveAcessoSefaz = "N";
    DBEdit_ChaveAcessoNFeExit(DBEdit_ChaveAcessoNFe);
  }
  if (modelo != "55") ErroChaveAcessoSefaz = "N";
}

void TF_Nota_Entrada_Detalhe_Novo::controlaAbaEnergia() {
  data::TDataSet& n = *MainTable;
  const std::string modelo = Txt(n.FieldByName("CODIGO_MODELO_DOCUMENTO")->Value());
  const bool energia = modelo == "06" || modelo == "28" || modelo == "29" || modelo == "66";
  if (energia) {
    tbsEnergia->SetTabVisible(true);
    TLinha p =
        Le("SELECT CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO FROM ZELTA_MAT.PARAMETRO_MATERIAIS"
           " WHERE CODIGO_EMPRESA = :E",
           {{"E", rtl::Variant(Num(n.FieldByName("CODIGO_EMPRESA")->Value()))}});
    if (p.Achou() && Editando())
      for (const char* c : {"CODIGO_TIPO_LIGACAO", "CODIGO_GRUPO_TENSAO"})
        if (Num(n.FieldByName(c)->Value()) == 0 && Num(p[c]) > 0) n.FieldByName(c)->SetValue(p[c]);
  } else {
    // Empty counts as none already: a note shown is not changed by it.
    if (Editando())
      for (const char* c : {"CODIGO_TIPO_LIGACAO", "CODIGO_GRUPO_TENSAO"})
        if (Num(n.FieldByName(c)->Value()) != 0) n.FieldByName(c)->SetAsInteger(0);
    tbsEnergia->SetTabVisible(false);
  }
}

void TF_Nota_Entrada_Detalhe_Novo::ExibeChaveAcesso() {
  data::TDataSet& n = *MainTable;
  const rtl::Variant eletronico =
      Le("SELECT MAX(ELETRONICO) E FROM ZELTA_FIS.MODELO_DOCUMENTO_EFD WHERE CODIGO = :C",
         {{"C", rtl::Variant(Txt(n.FieldByName("CODIGO_MODELO_DOCUMENTO")->Value()))}})["E"];
  const bool habilita = Num(n.FieldByName("IMPRIME_NOTA")->Value()) == 0 && Num(eletronico) == 1;
  DBEdit_ChaveAcessoNFe->SetEnabled(habilita);
  DBEdit_ChaveAcessoNFe->SetColor(habilita ? kCorEditavel : kCorSomenteLeitura);
}

bool TF_Nota_Entrada_Detalhe_Novo::consultaChaveHabilitada() {
  data::TDataSet& n = *MainTable;
  if (Txt(n.FieldByName("CODIGO_MODELO_DOCUMENTO")->Value()) != "55") return false;
  TLinha p =
      Le("SELECT NVL(CONSULTA_CHAVE_ACESSO_SEFAZ, 0) C FROM ZELTA_MAT.NOTA_ENTRADA_PARAMETROS"
         " WHERE CODIGO_EMPRESA = :E",
         {{"E", rtl::Variant(Num(n.FieldByName("CODIGO_EMPRESA")->Value()))}});
  return p.Achou() && Num(p["C"]) > 0;
}

void TF_Nota_Entrada_Detalhe_Novo::exibeConsultaChaveAcesso() {
  LblResultadoSefaz->SetVisible(false);
  LblResultadoSefaz->SetCaption("");
  TimerSefaz->SetEnabled(false);
  const bool mostra = consultaChaveHabilitada() && DBEdit_ChaveAcessoNFe->Enabled() && auxT == 0 &&
                      Num(MainTable->FieldByName("IMPORTADA")->Value()) == 0;
  PnConsultaChaveAcesso->SetVisible(mostra);
  if (mostra) TimerSefaz->SetEnabled(true);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit_ChaveAcessoNFeExit(TObject*) {
  data::TDataSet& n = *MainTable;
  const std::string chave = rtl::Trim(Txt(n.FieldByName("CHAVE_ACESSO_NFE")->Value()));
  if (chave.empty() || Num(n.FieldByName("IMPORTADA")->Value()) == 1) {
    ErroChaveAcessoSefaz = "N";
    return;
  }
  SBSinconizaSEFAZ->SetEnabled(true);
  SBConsultaSEFAZ->SetEnabled(true);
  exibeConsultaChaveAcesso();
  if (PnConsultaChaveAcesso->Visible() && chave != v_ChaveAcessoNfe) {
    // A new key starts its own round: one synchronisation at most.
    SincronizaTecnoSpeed = 0;
    ConsultaSituacaoSefaz();
  }
  v_ChaveAcessoNfe = chave;
}

// ------------------------------------------------------------------- series and dates

void TF_Nota_Entrada_Detalhe_Novo::DBEdit3Exit(TObject*) {
  data::TDataSet& n = *MainTable;
  const std::string serie = rtl::Trim(Txt(n.FieldByName("SERIE")->Value()));
  Q_EspecieSerie->Close();
  Q_EspecieSerie->Open();
  if (Q_EspecieSerie->IsEmpty() || Q_EspecieSerie->FieldByName("FORMATO_SERIE")->IsNull() ||
      serie.empty())
    return;
  TLinha f = Le("SELECT LTRIM(TO_CHAR(TO_NUMBER(:SERIE), :FORMATO)) S FROM DUAL",
                {{"SERIE", rtl::Variant(serie)},
                 {"FORMATO", Q_EspecieSerie->FieldByName("FORMATO_SERIE")->Value()}});
  if (!n.Editing()) n.Edit();
  n.FieldByName("SERIE")->SetValue(f["S"]);
}

namespace {
constexpr const char* kMsgDataEntradaBoletim =
    "Não é possível alterar a \"Data de Entrada\", pois existe Boletim de Ocorrencia vinculado "
    "na Nota de Entrada ";
constexpr const char* kMsgDataEmissaoBoletim =
    "Não é possível alterar a \"Data de Emissão\", pois existe Boletim de Ocorrencia vinculado "
    "na Nota de Entrada ";
constexpr const char* kMsgValorProdutosBoletim =
    "Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado "
    "na Nota de Entrada ";
}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::DBDateEdit1Enter(TObject*) {
  ReabreDaNota(*Q_BO);
  const bool trava = FsolicitarBoletimOcorrencia == 1 && !Q_BO->IsEmpty() &&
                     Num(MainTable->FieldByName("IMPRIME_NOTA")->Value()) == 1;
  if (trava) MessageDlg(kMsgDataEntradaBoletim, mtWarning, {mbOK});
  DBDateEdit1->SetReadOnly(trava);
}

void TF_Nota_Entrada_Detalhe_Novo::dbDataEmissaoEnter(TObject*) {
  ReabreDaNota(*Q_BO);
  const bool trava = FsolicitarBoletimOcorrencia == 1 && !Q_BO->IsEmpty() &&
                     Num(MainTable->FieldByName("IMPRIME_NOTA")->Value()) == 1;
  if (trava) MessageDlg(kMsgDataEmissaoBoletim, mtWarning, {mbOK});
  dbDataEmissao->SetReadOnly(trava);
}

void TF_Nota_Entrada_Detalhe_Novo::DBDateEdit1Exit(TObject*) {
  GRB_RegraFinanceira->SetVisible(usaRegraFinanceiraDevolucao());
}

// A date picked in the calendar counts at once, before the clerk leaves the box.
void TF_Nota_Entrada_Detalhe_Novo::DBDateEdit1PropertiesCloseUp(TObject* Sender) {
  if (Editando()) DBDateEdit1->UpdateData();
  DBDateEdit1Exit(Sender);
}

bool TF_Nota_Entrada_Detalhe_Novo::usaRegraFinanceiraDevolucao() {
  const rtl::Variant inicio = LeConfiguracao("INICIO_NOVA_DEV_FINANCEIRA");
  if (inicio.IsNull() || Txt(inicio).empty() || !MainTable) return false;
  const rtl::Variant entrada = MainTable->FieldByName("DATA_ENTRADA")->Value();
  if (entrada.IsNull()) return false;
  // A date the setting cannot hold as one is no start.
  if (inicio.Type() != rtl::VarType::DateTime) return false;
  return rtl::DateOf(entrada.AsDateTime()) >= rtl::DateOf(inicio.AsDateTime());
}

// ---------------------------------------------------------------------------- currency

void TF_Nota_Entrada_Detalhe_Novo::b_moedaClick(TObject*) {
  FocaSePuder(DBEdit31);
  if (!F_PesquisaGlobal) Application->CreateForm(F_PesquisaGlobal);
  F_PesquisaGlobal->Query->Close();
  F_PesquisaGlobal->Query->SetDatabase(&Database1());
  F_PesquisaGlobal->Query->SetSQLText(
      "SELECT DESCRICAO \"Descrição\", CODIGO_INDICE \"Código\" FROM ZELTA_FIN.INDICE"
      " ORDER BY DESCRICAO");
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = false;
  const rtl::Variant escolhido = F_PesquisaGlobal->Open();
  if (escolhido.IsNull() || !Editando()) return;
  MainTable->FieldByName("CODIGO_INDICE")->SetValue(escolhido);
  DBEdit31Exit(DBEdit31);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit31Exit(TObject*) {
  if (!Editando()) return;
  data::TDataSet& n = *MainTable;
  const rtl::Variant codigo = n.FieldByName("CODIGO_INDICE")->Value();
  const rtl::Variant d = codigo.IsNull()
                             ? rtl::Variant()
                             : BuscaValor("ZELTA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", codigo);
  n.FieldByName("DESCRICAO_INDICE")->SetAsString(Txt(d));
}

// ------------------------------------------------------------------------------ totals

void TF_Nota_Entrada_Detalhe_Novo::Valor_Total() {
  if (v_nf_importacao_cat108) return;
  data::TDataSet& n = *MainTable;
  try {
    if (!n.Editing()) n.Edit();
    double total = 0;
    for (const char* c : {"TOTAL_PRODUTOS", "FRETE", "DESPESAS_ACESSORIAS", "VALOR_IPI",
                          "SUBSTITUICAO_ICMS", "VALOR_SERVICO"})
      total += n.FieldByName(c)->IsNull() ? 0 : n.FieldByName(c)->AsFloat();
    total -= n.FieldByName("DESCONTOS")->IsNull() ? 0 : n.FieldByName("DESCONTOS")->AsFloat();
    // The column keeps 13 whole digits: a larger total could never be saved.
    if (std::fabs(total) >= 1e13) throw rtl::Exception("o valor ultrapassa o limite do campo.");
    n.FieldByName("VALOR_TOTAL")->SetAsFloat(Arredonda(2, total));
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // A total that cannot be computed is reported and the one shown is kept.
    MessageDlg("Não foi possível calcular o Valor Total da nota: " + std::string(e.what()), mtError,
               {mbOK});
  }
}

void TF_Nota_Entrada_Detalhe_Novo::TotalDigitadoExit(TObject*) {
  if (Editando()) Valor_Total();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit10Enter(TObject*) {
  if (MainTable && MainTable->Active()) Valor_Total();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit7Enter(TObject*) {
  data::TDataSet& n = *MainTable;
  old_total_produtos = Num(n.FieldByName("TOTAL_PRODUTOS")->Value());
  if (FsolicitarBoletimOcorrencia != 1) return;
  ReabreDaNota(*Q_BO);
  if (!Q_BO->IsEmpty()) {
    MessageDlg(kMsgValorProdutosBoletim, mtWarning, {mbOK});
    rtl::Abort();
  }
  if (!n.Editing()) n.Edit();
  n.FieldByName("TOTAL_PRODUTOS")->SetAsFloat(0);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit7Exit(TObject*) {
  if (!Editando()) return;
  data::TDataSet& n = *MainTable;
  if (Num(n.FieldByName("TOTAL_PRODUTOS")->Value()) > 0) Valor_Total();
  new_total_produtos = Num(n.FieldByName("TOTAL_PRODUTOS")->Value());
  RecalculaImpostosItens();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit9Enter(TObject*) {
  old_despesas_acessorias = Num(MainTable->FieldByName("DESPESAS_ACESSORIAS")->Value());
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit9Exit(TObject*) {
  if (!Editando()) return;
  data::TDataSet& n = *MainTable;
  new_despesas_acessorias = Num(n.FieldByName("DESPESAS_ACESSORIAS")->Value());
  if (Num(n.FieldByName("TOTAL_PRODUTOS")->Value()) > 0) Valor_Total();
  RecalculaImpostosItens();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit8Exit(TObject*) {
  if (!Editando()) return;
  data::TDataSet& n = *MainTable;
  new_descontos = Num(n.FieldByName("DESCONTOS")->Value());
  if (Num(n.FieldByName("TOTAL_PRODUTOS")->Value()) > 0) Valor_Total();
  RecalculaImpostosItens();
}

void TF_Nota_Entrada_Detalhe_Novo::AtualizaValorNota() {
  TLinha s =
      Le("SELECT NVL(SUM(VALOR_ICMS_ST), 0) ST, NVL(SUM(VALOR_FRETE), 0) FRETE,"
         " NVL(SUM(VALOR_IMPOSTO_IMPORTACAO), 0) II FROM ZELTA_MAT.ITEM_ENTRADA"
         " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
         {{"N", rtl::Variant(SequencialNota())}});
  data::TDataSet& n = *MainTable;
  if (!n.Editing()) n.Edit();
  n.FieldByName("SUBSTITUICAO_ICMS")->SetAsFloat(Num(s["ST"]));
  n.FieldByName("FRETE")->SetAsFloat(Num(s["FRETE"]));
  n.FieldByName("VALOR_IMPOSTO_IMPORTACAO")->SetAsFloat(Num(s["II"]));
  Grava();
  if (!n.Editing()) n.Edit();
}

double TF_Nota_Entrada_Detalhe_Novo::ValorNotaTransferenciaICMS(double SequencialNotaEntrada) {
  if (SequencialNotaEntrada <= 0) return 0;
  TLinha s =
      Le("SELECT NVL(SUM(IMPOSTO_CREDITADO), 0) V FROM ZELTA_MAT.TRIBUTACAO_ENTRADA"
         " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND CODIGO_TIPO_IMPOSTO = 1"
         "   AND CODIGO_TIPO_TRIBUTACAO <> 2 AND IMPOSTO_CREDITADO > 0",
         {{"N", rtl::Variant(SequencialNotaEntrada)}});
  return Num(s["V"]);
}

void TF_Nota_Entrada_Detalhe_Novo::PesoNota() {
  TLinha s =
      Le("SELECT NVL(SUM(LIQUIDO), 0) LIQUIDO, NVL(SUM(LIQUIDO + TARA), 0) BRUTO FROM (\n"
         "  SELECT CASE WHEN I.CODIGO_UNIDADE_MEDIDA = 'KG' THEN I.QUANTIDADE\n"
         "              WHEN P.APURACAO_QUANTIDADE_EXPEDIDA = 0\n"
         "              THEN NVL(I.QUANTIDADE_CAIXA, I.QUANTIDADE) * NVL(P.PESO_LIQUIDO, 0)\n"
         "              ELSE I.QUANTIDADE END LIQUIDO,\n"
         "         NVL(P.QUANTIDADE_EMBALAGEM, 1) * NVL(P.EMBALAGEM_INDIVIDUAL, 0)\n"
         "           + NVL(E.PESO, 0) + NVL(P.EMBALAGEM_COLETIVA, 0) TARA\n"
         "    FROM ZELTA_MAT.ITEM_ENTRADA I\n"
         "    JOIN ZELTA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
         "    LEFT JOIN ZELTA_VEN.EMBALAGEM E ON E.ID_EMBALAGEM = P.ID_EMBALAGEM\n"
         "   WHERE I.SEQUENCIAL_NOTA_ENTRADA = :N) X",
         {{"N", rtl::Variant(SequencialNota())}});
  data::TDataSet& n = *MainTable;
  if (!n.Editing()) n.Edit();
  n.FieldByName("PESO_LIQUIDO")->SetAsFloat(Num(s["LIQUIDO"]));
  n.FieldByName("PESO_BRUTO")->SetAsFloat(Num(s["BRUTO"]));
}
