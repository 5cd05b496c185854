// The item's material: its search (blocked materials in red), the exit that fills the item
// from the material and applies the automatic entry-tax rules, the supplier's code of the
// material, the direct application, the boxes, the warehouse with the detail window's check,
// the remittance note the item returns, and the fuel family the distribution asks about.
#include <initializer_list>
#include <string>

#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "inbound/detail/U_MsgRegraNaoLocalizada.h"
#include "inbound/detail/U_RegraImpostoEntrada.h"
#include "inbound/item/CfopItemEntrada.h"
#include "inbound/item/MaterialItemEntrada.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

double Num(const rtl::Variant& v) {
  if (v.IsNull()) return 0;
  try {
    return v.AsFloat();
  } catch (const rtl::Exception&) {
    return 0;
  }
}
std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : rtl::Trim(v.AsString());
}
rtl::Variant Valor(data::TDataSet& q, const char* campo) {
  data::TField* f = q.FindField(campo);
  return f ? f->Value() : rtl::Variant();
}
void PoeCampo(data::TDataSet& q, const char* campo, const rtl::Variant& v) {
  if (data::TField* f = q.FindField(campo)) f->SetValue(v);
}
bool Editando(data::TDataSet& q) {
  return q.State() == data::dsEdit || q.State() == data::dsInsert;
}
void Foca(TWinControl* c) {
  if (c->CanFocus()) c->SetFocus();
}
std::int64_t Inteiro(const rtl::Variant& v) {
  return static_cast<std::int64_t>(Num(v));
}
// A credit flag of a rule as the item stores it: its text as an integer, 0 when not a number.
int Flag(const rtl::Variant& v) {
  if (v.IsNull()) return 0;
  try {
    return std::stoi(rtl::Trim(v.AsString()));
  } catch (const std::exception&) {
    return 0;
  }
}
rtl::Variant Coluna(const TRetornaRegra& r, std::size_t i) {
  return i < r.size() ? r[i] : rtl::Variant();
}

}  // namespace

// ------------------------------------------------------------------------------- wiring

void TF_Nota_Entrada_Detalhe_Item_Novo::LigaMaterialImportacao() {
  b_fornecedor->OnClick = [this](TObject* s) { b_fornecedorClick(s); };
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
  cbTipoAplicacao->OnClick = [this](TObject*) { cbTipoAplicacaoClick(); };
  b_almoxarifado->OnClick = [this](TObject* s) { b_almoxarifadoClick(s); };
  DBEdit11->OnExit = [this](TObject* s) { DBEdit11Exit(s); };
  DBEdit19->OnEnter = [this](TObject*) { qtde_caixas_Old = NumItem("QUANTIDADE_CAIXA"); };
  DBEdit19->OnExit = [this](TObject*) {
    if (DBEdit19->Enabled() && !DBEdit19->ReadOnly()) qtde_caixas_New = NumItem("QUANTIDADE_CAIXA");
  };
  // Choosing a purchase unit recomputes the stock quantity as leaving the quantity does.
  DBLookupComboBox1->OnCloseUp = [this](TObject* s) { DBEdit13Exit(s); };
  DBLookupComboBox1->OnExit = [this](TObject* s) { DBEdit13Exit(s); };
  btnNotaRemessa->SetEnabled(true);
  btnNotaRemessa->SetHint("Pesquisa (F3)");
  btnNotaRemessa->OnClick = [this](TObject* s) {
    if (btnNotaRemessa->Enabled()) btnNotaRemessaClick(s);
  };
  edtNotaRemessa->OnExit = [this](TObject* s) { edtNotaRemessaExit(s); };
  auto f3 = [this](TObject* s, Word& k, TShiftState) {
    if (k != VK_F3) return;
    if (s == DBEdit1 && b_fornecedor->Enabled())
      b_fornecedor->Click();
    else if (s == DBEdit11 && b_almoxarifado->Enabled())
      b_almoxarifado->Click();
    else if (s == edtNotaRemessa)
      btnNotaRemessaClick(s);
  };
  for (TDBEdit* e : {DBEdit1, DBEdit11, edtNotaRemessa}) e->OnKeyDown = f3;
  LigaImportacao();
}

// ------------------------------------------------------------------------------ queries

std::string TF_Nota_Entrada_Detalhe_Item_Novo::SituacaoMaterial(double material) {
  return Txt(BuscaValor("ZELTA_MAT.MATERIAL", "SITUACAO", "CODIGO_MATERIAL", material));
}

double TF_Nota_Entrada_Detalhe_Item_Novo::EntidadeParceiro() {
  data::TQuery& nota = Nota();
  const double fornecedor = Num(Valor(nota, "CODIGO_FORNECEDOR"));
  data::TQuery q(&Banco());
  if (fornecedor != 0) {
    q.SetSQLText(
        "SELECT MAX(E.ID_ENTIDADE) FROM ZELTA_VEN.ENTIDADE E"
        "  JOIN ZELTA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = E.ID_ENTIDADE"
        " WHERE F.CODIGO_FORNECEDOR = :PARCEIRO");
    q.ParamByName("PARCEIRO")->SetAsFloat(fornecedor);
  } else {
    q.SetSQLText(
        "SELECT MAX(E.ID_ENTIDADE) FROM ZELTA_VEN.ENTIDADE E"
        "  JOIN ZELTA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE"
        " WHERE C.CODIGO_CLIENTE = :PARCEIRO");
    q.ParamByName("PARCEIRO")->SetAsFloat(Num(Valor(nota, "CODIGO_CLIENTE")));
  }
  q.Open();
  return q.IsEmpty() ? 0 : Num(q.Fields()[0]->Value());
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::MaterialFamiliaCombustivel() {
  data::TQuery q(&Banco());
  q.SetSQLText(
      "SELECT COUNT(*) FROM ZELTA_MAT.MATERIAL M, ZELTA_FRO.PARAMETRO_EMPRESA P"
      " WHERE M.CODIGO_MATERIAL = :MATERIAL AND P.CODIGO_EMPRESA = :EMPRESA"
      "   AND M.CODIGO_GRUPO = P.CODIGO_GRUPO_COMBUSTIVEL"
      "   AND M.CODIGO_FAMILIA = P.CODIGO_FAMILIA_COMBUSTIVEL");
  q.ParamByName("MATERIAL")->SetAsFloat(NumItem("CODIGO_MATERIAL"));
  q.ParamByName("EMPRESA")->SetAsFloat(Num(Valor(Nota(), "CODIGO_EMPRESA")));
  q.Open();
  return q.Fields()[0]->AsInteger() > 0;
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::ValidaNotaAlmoxarifado() {
  data::TQuery& nota = Nota();
  data::TQuery& q = *Q_ValidaNotaAlmoxarifado;
  const double material = NumItem("CODIGO_MATERIAL");
  const double almoxarifado = NumItem("CODIGO_ALMOXARIFADO");
  q.Close();
  for (const char* campo : {"CODIGO_EMPRESA", "NOTA_ENTRADA", "CODIGO_FORNECEDOR"})
    q.ParamByName(campo)->SetAsFloat(Num(Valor(nota, campo)));
  q.ParamByName("SERIE")->SetAsString(Txt(Valor(nota, "SERIE")));
  q.ParamByName("MATERIAL")->SetAsFloat(material);
  q.ParamByName("ALMOXARIFADO")->SetAsFloat(almoxarifado);
  q.Open();
  // A note without reception rows in its items' warehouses gives no first row to differ from.
  if (material == 0 || q.IsEmpty()) return true;
  if (almoxarifado == Num(q.FieldByName("ALMOXARIFADO_RECEPCAO")->Value()) ||
      material != Num(q.FieldByName("CODIGO_MATERIAL")->Value()))
    return true;
  const rtl::Variant emissao = q.FieldByName("DATA_EMISSAO")->Value();
  MessageDlg("O Almoxarifado: " + DBEdit11->Text() + " - " + DBText3->Caption() +
                 " está Divergente do Almoxarifado " +
                 rtl::FormatFloat("0", Num(q.FieldByName("ALMOXARIFADO_RECEPCAO")->Value())) +
                 " - " + Txt(q.FieldByName("NOME_ALMOXARIFADO")->Value()) +
                 " Informado nos Itens da Nota: " +
                 rtl::FormatFloat("0", Num(q.FieldByName("NOTA_ENTRADA")->Value())) +
                 " Série: " + Txt(q.FieldByName("SERIE")->Value()) + " Emitida Dia: " +
                 (emissao.IsNull() ? std::string() : rtl::DateTimeToStr(emissao.AsDateTime())) +
                 " Por Favor, Verifique o Almoxarifado!",
             mtError, {mbOK});
  return false;
}

// ----------------------------------------------------------------------------- search

void TF_Nota_Entrada_Detalhe_Item_Novo::b_fornecedorClick(TObject*) {
  Foca(DBEdit1);
  data::TQuery& nota = Nota();
  const double fornecedor = Num(Valor(nota, "CODIGO_FORNECEDOR"));
  itementrada::TPesquisaMaterial pesquisa;
  pesquisa.fornecedor = fornecedor;
  pesquisa.porFornecedor = Num(LeConfiguracao("UTILIZA_MATERIAL_FORNECEDOR")) == 1;
  pesquisa.soBoletim = CategoriaInt("SOLICITAR_BOLETIM_OCORRENCIA") == 1;
  const std::string sql = itementrada::SqlPesquisaMaterial(pesquisa);

  auto* p = vcl::Create<TF_PesquisaGlobal2>(this);
  struct Libera {
    TF_PesquisaGlobal2* p;
    ~Libera() { p->Free(); }
  } libera{p};
  p->DBGrid1->OnDrawColumnCell = [](TDBGrid* g, TColumn*, bool selecionada, TCellStyle& st) {
    itementrada::PintaMaterialBloqueado(g, selecionada, st);
  };
  data::TParams parametros;
  parametros.CreateParam(data::ftFloat, "FORNECEDOR")->SetAsFloat(fornecedor);
  const rtl::Variant codigo = p->Open(sql, parametros, 2, 1, 1, pgWordSearch);
  p->DBGrid1->OnDrawColumnCell = nullptr;
  data::TField* campo = Item().FindField("CODIGO_MATERIAL");
  if (codigo.IsNull() || !campo || campo->ReadOnly()) return;
  if (!Editando(Item())) Item().Edit();
  campo->SetValue(Num(codigo));
  DBEdit1Exit(DBEdit1);
}

// ------------------------------------------------------------------------ material exit

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit1Exit(TObject*) {
  data::TQuery& item = Item();
  data::TQuery& nota = Nota();
  const double material = NumItem("CODIGO_MATERIAL");
  const bool temCodigo = !Txt(Valor(item, "CODIGO_MATERIAL")).empty();
  const bool inserindo = item.State() == data::dsInsert;
  if (temCodigo && RegistroAlterado(&item)) {
    // a: the material.
    data::TQuery m(&Banco());
    itementrada::AbreMaterialItem(m, material);
    if (m.IsEmpty()) {
      MessageDlg("Código Informado não é um material cadastrado!", mtError, {mbOK});
      Foca(DBEdit1);
      rtl::Abort();
    }
    if (Txt(m.FieldByName("SITUACAO")->Value()) == "B")
      MessageDlg("Código informado pertence a um material Bloqueado, verifique!", mtInformation,
                 {mbOK});
    // c: what the item takes of it; goods a client returns keep the name the bulletin's
    // order gave them.
    rtl::Variant nome = m.FieldByName("NOME")->Value();
    if (detalhe_.TemBoletimOcorrencia())
      if (const auto b = itementrada::NomesBoletimMaterial(
              Banco(), Num(Valor(item, "SEQUENCIAL_NOTA_ENTRADA")), material)) {
        if (!b->exportacao.empty())
          nome = rtl::Variant(b->exportacao);
        else if (!b->faturamento.empty())
          nome = rtl::Variant(b->faturamento);
      }
    PoeCampo(item, "NOME_MATERIAL", nome);
    PoeCampo(item, "UNIDADE_ENTRADA", m.FieldByName("CODIGO_UNIDADE_MEDIDA")->Value());
    PoeCampo(item, "DESC_UNIDADE_ENTRADA", m.FieldByName("DESCRICAO_UNIDADE")->Value());
    PoeCampo(item, "DESTACA_IPI_BASE_CALCULO_ICMS",
          m.FieldByName("DESTACA_IPI_BASE_CALCULO_ICMS")->Value());
    const std::string ncm = Txt(m.FieldByName("CODIGO_NCM")->Value());
    std::string digitos;
    for (char ch : ncm)
      if (ch >= '0' && ch <= '9') digitos += ch;
    PoeCampo(item, "CODIGO_NCM", ncm.empty() ? rtl::Variant() : rtl::Variant(ncm));
    PoeCampo(item, "NCM", digitos.empty() ? rtl::Variant() : rtl::Variant(digitos));
    PoeCampo(item, "POSSUI_COMPOSICAO", m.FieldByName("POSSUI_COMPOSICAO")->Value());
    PoeCampo(item, "ID_CLASSIFICACAO_FISCAL", m.FieldByName("ID_CLASSIFICACAO_FISCAL")->Value());
    if (data::TField* caixa = item.FindField("QUANTIDADE_CAIXA"))
      caixa->SetDisplayFormat(Num(m.FieldByName("POSSUI_COMPOSICAO")->Value()) == 1 ? ",0.00"
                                                                                     : ",0");
    // d: a company of Paraguay takes the material's IVA parameters, all five, and keeps them.
    if (CodigoPaisEmpresa() == itementrada::kPaisEmpresaIva) {
      bool completos = true;
      for (const char* c :
           {"IVA_CODIGO_CFOP", "IVA_RUBRO", "IVA_INCISO", "IVA_CAIXA", "IVA_ALIQUOTA"})
        completos = completos && !m.FieldByName(c)->IsNull();
      // Locked while the material gives them; a material without them leaves them to the
      // clerk (the window is reused from item to item).
      for (TControl* c : std::initializer_list<TControl*>{
               DBEdit18, b_cfop, DBEditRubro, B_Rubro, DBEditInciso, DBEditCasilla,
               DBEditBaseIVA, DBEditAliquotaIVA, DBEditImpostoIVA})
        c->SetEnabled(!completos);
      if (completos) {
        PoeCampo(item, "CODIGO_NATUREZA_OPERACAO", m.FieldByName("IVA_CODIGO_CFOP")->Value());
        PoeCampo(item, "CODIGO_SITUACAO_TRIBUTARIA", m.FieldByName("IVA_RUBRO")->Value());
        PoeCampo(item, "IVA_INCISO", m.FieldByName("IVA_INCISO")->Value());
        PoeCampo(item, "IVA_CAIXA", m.FieldByName("IVA_CAIXA")->Value());
        PoeCampo(item, "ICMS", m.FieldByName("IVA_ALIQUOTA")->Value());
        DBEdit18Exit(DBEdit18);
        DBEditRubroExit(DBEditRubro);
      } else {
        MessageDlg("ATENÇÃO! \rO Produto informado " +
                       std::to_string(static_cast<long long>(material)) + " - " +
                       Txt(Valor(item, "NOME_MATERIAL")) +
                       "\r não possui Parametros IVA cadastrado para o mesmo! Por favor, verifique!",
                   mtError, {mbOK});
        Foca(DBEdit1);
      }
    }
    // e-f: the purchase unit the note starts with; a failure is told, the clerk picks one.
    UnidadeCompraPadrao();
    // g: the warehouse of a new item.
    if (inserindo && material != 0 && !AlmoxarifadoPadrao(m.FieldByName("CODIGO_ALMOXARIFADO")->Value()))
      rtl::Abort();
    // h: the automatic cost discount.
    if (inserindo) {
      data::TQuery d(&Banco());
      d.SetSQLText(
          "SELECT NVL(PM.DESCONTO_AUTOMATICO_CUSTO, 0) AUTOMATICO,"
          " NVL(PM.PERCENTUAL_DESCONTO_CUSTO, 0) PERCENTUAL,"
          " (SELECT MAX(NVL(P.SUBSTITUICAO_PIS_COFINS, 0)) FROM ZELTA_VEN.PRODUTO P"
          "   WHERE P.CODIGO_MATERIAL = :MATERIAL) SUBSTITUICAO"
          "  FROM ZELTA_MAT.PARAMETRO_MATERIAIS PM WHERE PM.CODIGO_EMPRESA = :EMPRESA");
      d.ParamByName("MATERIAL")->SetAsFloat(material);
      d.ParamByName("EMPRESA")->SetAsFloat(Num(Valor(nota, "CODIGO_EMPRESA")));
      d.Open();
      if (!d.IsEmpty() && Num(d.FieldByName("AUTOMATICO")->Value()) == 1)
        PoeCampo(item, "PERCENTUAL_DESCONTO",
              Num(d.FieldByName("SUBSTITUICAO")->Value()) != 0
                  ? rtl::Variant(0.0)
                  : d.FieldByName("PERCENTUAL")->Value());
    }
    // i: lots and direct application of a note that is not a transfer.
    if (Editando(item) && Num(Valor(nota, "TRANSFERENCIA")) == 0) {
      const std::string lote = Txt(m.FieldByName("UTILIZA_LOTE_VALIDADE")->Value());
      TabLoteValidade->SetTabVisible(lote == "S");
      PoeCampo(item, "UTILIZA_LOTE_VALIDADE", lote.empty() ? rtl::Variant() : rtl::Variant(lote));
      if (Txt(m.FieldByName("TIPO_MATERIAL")->Value()) == "S")
        PoeCampo(item, "APLICACAO_DIRETA", 1);
      cbTipoAplicacao->SetEnabled(NumItem("APLICACAO_DIRETA") != 1);
    }
  }
  // 2: the automatic entry-tax rules, also on an unchanged row.
  if (Editando(item) && temCodigo) {
    VerificaImpostoEntradaAutomatico();
    if (vImpostoEntradaAutomatico && !AplicaRegrasImpostoEntrada(EntidadeParceiro())) return;
  }
  // 3.
  if (Editando(item)) VerificaAplicacaoDireta();
  AjustaForm();
  if (item.State() == data::dsInsert && TabSheet2->TabVisible()) {
    PageControl1->SetActivePage(TabSheet2);
    Q_SeriePlaca->Close();
  }
  ValorUnitarioAntigo = NumItem("VALOR_UNITARIO");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::UnidadeCompraPadrao() {
  data::TQuery& item = Item();
  try {
    data::TQuery u(&Banco());
    u.SetSQLText(
        "SELECT ZELTA_MAT.F_UNIDADE_COMPRA(:NOTA, :MATERIAL) UNIDADE FROM ZELTA.DUAL");
    u.ParamByName("NOTA")->SetValue(Valor(item, "SEQUENCIAL_NOTA_ENTRADA").IsNull()
                                        ? Valor(Nota(), "SEQUENCIAL_NOTA_ENTRADA")
                                        : Valor(item, "SEQUENCIAL_NOTA_ENTRADA"));
    u.ParamByName("MATERIAL")->SetAsFloat(NumItem("CODIGO_MATERIAL"));
    u.Open();
    if (TxtItem("CODIGO_UNIDADE_MEDIDA").empty() && !u.IsEmpty() &&
        !u.Fields()[0]->Value().IsNull())
      PoeCampo(item, "CODIGO_UNIDADE_MEDIDA", u.Fields()[0]->Value());
  } catch (const EScriptFailure&) {
    throw;
  } catch (const std::exception& e) {
    MessageDlg(std::string("Não foi possível buscar a unidade de compra do material: ") + "\r" +
                   MensagemErroPacote(e.what()),
               mtError, {mbOK});
  }
  Q_Unidade->Close();
  Q_Unidade->ParamByName("MATERIAL")->SetAsFloat(NumItem("CODIGO_MATERIAL"));
  Q_Unidade->Open();
  DBLookupComboBox1->RefreshList();
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::AlmoxarifadoPadrao(const rtl::Variant& proprio) {
  data::TQuery& nota = Nota();
  const double empresa = Num(Valor(nota, "CODIGO_EMPRESA"));
  data::TQuery q(&Banco());
  q.SetSQLText(
      "SELECT NVL(MAX(V.CODIGO_ALMOXARIFADO), -1) FROM ZELTA_MAT.V_ALMOXARIFADO V"
      " WHERE V.CODIGO_ALMOXARIFADO = :ALMOXARIFADO AND V.CODIGO_EMPRESA = :EMPRESA");
  q.ParamByName("ALMOXARIFADO")->SetAsFloat(proprio.IsNull() ? -1 : Num(proprio));
  q.ParamByName("EMPRESA")->SetAsFloat(empresa);
  q.Open();
  double almoxarifado = Num(q.Fields()[0]->Value());
  if (almoxarifado == -1) {
    // The material's own warehouse is of another company: the lowest active one of this one.
    data::TQuery e(&Banco());
    e.SetSQLText(
        "SELECT MIN(E.CODIGO_ALMOXARIFADO) FROM ZELTA_MAT.ESTOQUE E"
        "  JOIN ZELTA_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO"
        " WHERE E.CODIGO_MATERIAL = :MATERIAL AND E.ATIVO = 1"
        "   AND NVL(A.CODIGO_EMPRESA, :EMPRESA) = :EMPRESA");
    e.ParamByName("MATERIAL")->SetAsFloat(NumItem("CODIGO_MATERIAL"));
    e.ParamByName("EMPRESA")->SetAsFloat(empresa);
    e.Open();
    const rtl::Variant menor = e.Fields()[0]->Value();
    if (!menor.IsNull())
      almoxarifado = Num(menor);
    else if (!proprio.IsNull())
      almoxarifado = Num(proprio);
    else {
      MessageDlg("Este material não possui almoxarifado !", mtError, {mbOK});
      Foca(DBEdit1);
      return false;
    }
  }
  PoeCampo(Item(), "CODIGO_ALMOXARIFADO", almoxarifado);
  DBEdit11Exit(DBEdit11);
  return true;
}

// Each value of a found rule goes in as the clerk would type it: the edit's enter handler, the
// value, its exit handler; then the edit is locked.
void TF_Nota_Entrada_Detalhe_Item_Novo::AplicaValorRegra(TDBEdit* edit, TControl* botao,
                                                         const char* campo,
                                                         const rtl::Variant& valor, bool aplica,
                                                         bool entrada) {
  if (!aplica) {
    edit->SetEnabled(true);
    if (botao) botao->SetEnabled(true);
    return;
  }
  if (entrada && edit->OnEnter) edit->OnEnter(edit);
  PoeCampo(Item(), campo, valor);
  if (edit->OnExit) edit->OnExit(edit);
  edit->SetEnabled(false);
  if (botao) botao->SetEnabled(false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AplicaFlagRegra(TDBCheckBox* caixa, const char* campo,
                                                        const rtl::Variant& valor) {
  const int flag = Flag(valor);
  PoeCampo(Item(), campo, flag);
  if (flag > 0) {
    Valor_Unitario();
    caixa->SetEnabled(false);
  }
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::AplicaRegrasImpostoEntrada(double entidade) {
  data::TQuery& nota = Nota();
  const std::int64_t categoria = Inteiro(Valor(nota, "SEQUENCIAL_CATEGORIA_ENTRADA"));
  const std::int64_t classificacao = Inteiro(Valor(Item(), "ID_CLASSIFICACAO_FISCAL"));
  const std::int64_t enquadramento = Inteiro(Valor(nota, "ENQUADRAMENTO"));
  const rtl::Variant dataVar = Valor(nota, "DATA_ENTRADA");
  const rtl::TDateTime dataEntrada =
      dataVar.IsNull() ? rtl::TDateTime() : nota.FieldByName("DATA_ENTRADA")->AsDateTime();
  auto falha = [this](const std::string& inicio, const std::exception& e, bool foca) {
    MessageDlg(inicio + "\r" + e.what(), mtError, {mbOK});
    LimpaCamposImpostos();
    if (foca) Foca(DBEdit1);
    return false;
  };
  TRetornaRegra icms, ipi, pis;
  try {
    icms = RetornaRegraIcms(Banco(), categoria, Txt(Valor(nota, "UF_CLIENTE_FORNECEDOR")),
                            Txt(Valor(nota, "UF_EMPRESA")),
                            Inteiro(Valor(nota, "NATUREZA_ESTABELECIMENTO")), enquadramento,
                            classificacao, dataEntrada);
  } catch (const rtl::Exception& e) {
    return falha(
        "Ocorreu um erro ao buscar as Regras de Impostos de ICMS para entrada desse produto: ", e,
        true);
  }
  try {
    ipi = RetornaRegraIpi(Banco(), categoria, classificacao, static_cast<std::int64_t>(entidade),
                          dataEntrada);
  } catch (const rtl::Exception& e) {
    return falha(
        "Ocorreu um erro ao buscar as Regras de impostos de IPI para entrada desse produto: ", e,
        false);
  }
  try {
    pis = RetornaRegraPisCofins(Banco(), categoria, classificacao, enquadramento,
                                static_cast<std::int64_t>(entidade), dataEntrada);
  } catch (const rtl::Exception& e) {
    return falha(
        "Ocorreu um erro ao buscar as Regras de impostos de PIS/COFINS para entrada desse "
        "produto: ",
        e, true);
  }
  auto maior = [](const rtl::Variant& v) { return Num(v) > 0; };
  auto texto = [](const rtl::Variant& v) { return !Txt(v).empty(); };
  if (RegraEncontrada(icms)) {
    namespace r = regraicms;
    PoeCampo(Item(), "ID_PARAMETRO_IMP_ENT_ICMS", Coluna(icms, r::ID));
    AplicaValorRegra(DBEdit18, b_cfop, "CODIGO_NATUREZA_OPERACAO", Coluna(icms, r::CFOP),
                     maior(Coluna(icms, r::CFOP)));
    AplicaValorRegra(DBEdit20, b_STributaria, "CODIGO_SITUACAO_TRIBUTARIA", Coluna(icms, r::CST),
                     texto(Coluna(icms, r::CST)));
    AplicaValorRegra(DBEdit4, nullptr, "ICMS", Coluna(icms, r::ALIQUOTA),
                     maior(Coluna(icms, r::ALIQUOTA)));
    AplicaValorRegra(DBEdit16, nullptr, "REDUCAO_ICMS", Coluna(icms, r::ALIQUOTA_REDUCAO),
                     maior(Coluna(icms, r::ALIQUOTA_REDUCAO)));
    AplicaValorRegra(edtIcmsDiferido, nullptr, "ICMS_DIFERIDO",
                     Coluna(icms, r::ALIQUOTA_DIFERIMENTO),
                     maior(Coluna(icms, r::ALIQUOTA_DIFERIMENTO)), false);
    AplicaValorRegra(DBEdit45, nullptr, "DIFERENCIAL_ALIQUOTA",
                     Coluna(icms, r::ALIQUOTA_DIFERENCIAL),
                     maior(Coluna(icms, r::ALIQUOTA_DIFERENCIAL)), false);
    for (auto [edit, campo, col] :
         {std::tuple{DbEdtAliquotaRedAproveitamentoICMSST, "ALIQUOTA_REDUCAO_ICMS_ST",
                     std::size_t{r::PERC_ST_REDUCAO}},
          std::tuple{DbEdtAliquotaAproveitamentoICMSST, "ALIQUOTA_ICMS_ST",
                     std::size_t{r::PERC_ST_MVA}}}) {
      const bool aplica = maior(Coluna(icms, col));
      if (aplica) PoeCampo(Item(), campo, Coluna(icms, col));
      edit->SetEnabled(!aplica);
    }
    AplicaFlagRegra(cbIcms, "CREDITA_ICMS", Coluna(icms, r::CREDITA_ICMS));
    AplicaFlagRegra(CBICMSST, "CREDITA_ICMS_ST", Coluna(icms, r::CREDITA_ICMS_ST));
    AplicaFlagRegra(cbxDifAliquota, "CREDITA_DIFERENCIAL_ALIQUOTA",
                    Coluna(icms, r::CREDITA_DIFERENCIAL_ALIQUOTA));
    const rtl::Variant formato = Coluna(icms, r::FORMATO_ICMS_ST_RETIDO);
    PoeCampo(Item(), "FORMATO_ICMS_ST_RETIDO", formato);
    if (texto(formato)) {
      DBLCBFormatoICMSSTCloseUp(DBLCBFormatoICMSST);
      DBLCBFormatoICMSST->SetEnabled(false);
    }
    for (auto [edit, campo, col] :
         {std::tuple{Edt_AliquotaEstadoOrigem, "ALIQUOTA_ESTADO_ORIGEM",
                     std::size_t{r::ALIQUOTA_ORIGEM}},
          std::tuple{DBEdit37, "ALIQUOTA_ICMS_INTERNO", std::size_t{r::ALIQUOTA_ICMS_INTERNO}}}) {
      const bool aplica = maior(Coluna(icms, col));
      if (aplica) {
        PoeCampo(Item(), campo, Coluna(icms, col));
        edit->SetEnabled(false);
      }
    }
  }
  if (RegraEncontrada(ipi)) {
    namespace r = regraipi;
    PoeCampo(Item(), "ID_PARAMETRO_IMP_ENT_IPI", Coluna(ipi, r::ID));
    AplicaValorRegra(DBEdit38, SpeedButton11, "SITUACAO_TRIBUTARIA_IPI", Coluna(ipi, r::CST),
                     texto(Coluna(ipi, r::CST)));
    AplicaValorRegra(DBEdit5, nullptr, "IPI", Coluna(ipi, r::ALIQUOTA),
                     maior(Coluna(ipi, r::ALIQUOTA)));
    AplicaFlagRegra(cbIpi, "CREDITA_IPI", Coluna(ipi, r::CREDITA_IPI));
  }
  if (RegraEncontrada(pis)) {
    namespace r = regrapiscofins;
    PoeCampo(Item(), "ID_PARAMETRO_IMP_ENT_PISCOFINS", Coluna(pis, r::ID));
    AplicaValorRegra(DBEdit49, b_base_credito, "CODIGO_BASE_CREDITO",
                     Coluna(pis, r::BASE_CREDITO), maior(Coluna(pis, r::BASE_CREDITO)), false);
    AplicaValorRegra(DBEdit50, b_tipo_credito, "CODIGO_TIPO_CREDITO",
                     Coluna(pis, r::TIPO_CREDITO), maior(Coluna(pis, r::TIPO_CREDITO)), false);
    AplicaValorRegra(DBEdit51, b_sit_pis_cofins, "SITUACAO_TRIBUTARIA_PIS", Coluna(pis, r::CST),
                     texto(Coluna(pis, r::CST)));
    AplicaValorRegra(DBEdit53, nullptr, "ALIQUOTA_PERCENTUAL_PIS", Coluna(pis, r::ALIQUOTA_PIS),
                     maior(Coluna(pis, r::ALIQUOTA_PIS)));
    AplicaValorRegra(DBEdit54, nullptr, "ALIQUOTA_PERCENTUAL_COFINS",
                     Coluna(pis, r::ALIQUOTA_COFINS), maior(Coluna(pis, r::ALIQUOTA_COFINS)));
    AplicaFlagRegra(cbPis, "CREDITA_PIS", Coluna(pis, r::CREDITA_PIS));
    AplicaFlagRegra(cbCofins, "CREDITA_COFINS", Coluna(pis, r::CREDITA_COFINS));
  }
  if (!RegraEncontrada(icms) || !RegraEncontrada(ipi) || !RegraEncontrada(pis)) {
    auto* aviso = vcl::Create<TF_MsgRegraNaoLocalizada>(this);
    aviso->Nota = &Nota();
    aviso->Item = &Item();
    aviso->ChamaTela(!RegraEncontrada(icms), !RegraEncontrada(ipi), !RegraEncontrada(pis));
    LimpaCamposImpostos();
    Foca(DBEdit1);
    return false;
  }
  return true;
}

// --------------------------------------------------------------------- supplier's code

void TF_Nota_Entrada_Detalhe_Item_Novo::Edit1Exit(TObject*) {
  const std::string codigo = rtl::Trim(Edit1->Text());
  if (codigo.empty()) return;
  data::TQuery& item = Item();
  if (!Editando(item)) item.Edit();
  data::TQuery q(&Banco());
  q.SetSQLText(
      "SELECT M.CODIGO_MATERIAL, M.NOME, M.CODIGO_UNIDADE_MEDIDA, M.CODIGO_ALMOXARIFADO"
      "  FROM ZELTA_MAT.MATERIAL M JOIN ZELTA_MAT.MATERIAL_FORNECEDOR MF"
      "    ON MF.CODIGO_MATERIAL = M.CODIGO_MATERIAL"
      " WHERE MF.CODIGO_FORNECEDOR = :FORNECEDOR AND MF.CODIGO_MATERIAL_FORNECEDOR = :CODIGO");
  q.ParamByName("FORNECEDOR")->SetAsFloat(Num(Valor(Nota(), "CODIGO_FORNECEDOR")));
  q.ParamByName("CODIGO")->SetAsString(codigo);
  q.Open();
  if (q.IsEmpty()) {
    MessageDlg("Código Material Fornecedor não Cadastrado !", mtError, {mbOK});
    Foca(DBEdit1);
  } else {
    data::TField* campo = item.FindField("CODIGO_MATERIAL");
    if (campo && !campo->ReadOnly()) {
      PoeCampo(item, "NOME_MATERIAL", q.FieldByName("NOME")->Value());
      campo->SetValue(q.FieldByName("CODIGO_MATERIAL")->Value());
    }
    PoeCampo(item, "CODIGO_MATERIAL_FORNECEDOR", codigo);
    Foca(DBEdit19->Visible() ? static_cast<TWinControl*>(DBEdit19) : DBEdit13);
  }
  // The stock unit of the item's material, whichever it is now.
  const rtl::Variant unidade = BuscaValor("ZELTA_MAT.MATERIAL", "CODIGO_UNIDADE_MEDIDA",
                                          "CODIGO_MATERIAL", Valor(item, "CODIGO_MATERIAL"));
  PoeCampo(item, "UNIDADE_ENTRADA", unidade);
  PoeCampo(item, "DESC_UNIDADE_ENTRADA",
        BuscaValor("ZELTA_MAT.UNIDADE_MEDIDA", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA", unidade));
  UnidadeCompraPadrao();
  if (item.State() == data::dsInsert && NumItem("CODIGO_MATERIAL") != 0) {
    const rtl::Variant almoxarifado = BuscaValor("ZELTA_MAT.MATERIAL", "CODIGO_ALMOXARIFADO",
                                                 "CODIGO_MATERIAL", Valor(item, "CODIGO_MATERIAL"));
    if (almoxarifado.IsNull()) {
      MessageDlg("Este material não possui almoxarifado !", mtError, {mbOK});
      rtl::Abort();
    }
    PoeCampo(item, "CODIGO_ALMOXARIFADO", almoxarifado);
  }
}

// ---------------------------------------------------------------- direct application

void TF_Nota_Entrada_Detalhe_Item_Novo::VerificaAplicacaoDireta() {
  data::TQuery q(&Banco());
  q.SetSQLText(
      "SELECT TIPO_MATERIAL, NVL(APLICACAO_DIRETA, 0) APLICACAO_DIRETA FROM ZELTA_MAT.MATERIAL"
      " WHERE CODIGO_MATERIAL = :MATERIAL");
  q.ParamByName("MATERIAL")->SetAsFloat(NumItem("CODIGO_MATERIAL"));
  q.Open();
  if (q.IsEmpty()) return;
  const std::string tipo = Txt(q.FieldByName("TIPO_MATERIAL")->Value());
  if (tipo == "P" && cbTipoAplicacao->Checked()) {
    MessageDlg(
        "ATENÇÃO! Não é possível selecionar a opção Aplicação Direta pois se trata de um produto "
        "e Aplicação Direta somente é permitido para Material e Serviço. Por favor verifique.",
        mtError, {mbOK});
    if (ItemEditando()) PoeCampo(Item(), "APLICACAO_DIRETA", 0);
    rtl::Abort();
  }
  if (tipo == "M" && ItemEditando() &&
      !ExisteOrdemCompraAprovada(NumItem("CODIGO_MATERIAL"),
                                 Num(Valor(Nota(), "SEQUENCIAL_NOTA_ENTRADA")))) {
    if (Num(q.FieldByName("APLICACAO_DIRETA")->Value()) == 1) {
      PoeCampo(Item(), "APLICACAO_DIRETA", 1);
      cbTipoAplicacao->SetEnabled(false);
    } else {
      cbTipoAplicacao->SetEnabled(true);
    }
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cbTipoAplicacaoClick() {
  if (clicandoAplicacao_) return;
  struct Volta {
    bool& b;
    ~Volta() { b = false; }
  } volta{clicandoAplicacao_ = true};
  data::TQuery& linhas = *Q_Objeto_Custo_Empenho_;
  // An item distributed keeps the option: its lines would lose their ground.
  if (!cbTipoAplicacao->Checked() && linhas.Active() && !linhas.IsEmpty() && Visible() &&
      !bNovo) {
    MessageDlg(
        "Não é possível desabilitar esta opção, pois existe uma ou mais distribuições "
        "financeiras relacionadas !",
        mtError, {mbOK});
    // Stopped before the box writes its field: the box shows the field's checked value again.
    cbTipoAplicacao->DataChange();
    rtl::Abort();
  }
  if (!NaTela()) return;
  VerificaAplicacaoDireta();
  const bool porCategoria = CategoriaInt("OBJETO_CUSTO_ITEM_NOTA_ENTRADA") != 0;
  if (porCategoria || cbTipoAplicacao->Checked()) {
    TabSheet2->SetTabVisible(true);
    MostraDistribuicaoFinanceira();
    if (!porCategoria) {
      DBMemo1->SetEnabled(true);
      DBMemo1->SetColor(kCorEditavel);
    }
  } else {
    TabSheet2->SetTabVisible(false);
    DBMemo1->SetEnabled(false);
    DBMemo1->SetColor(kCorSomenteLeitura);
    // The item's lines go with the option, at once.
    data::TDatabase& db = Banco();
    data::EmPasso(db, [&] {
      data::TQuery q(&db);
      q.SetSQLText(
          "DELETE FROM ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"
          " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND CODIGO_MATERIAL = :MATERIAL"
          " AND CODIGO_ALMOXARIFADO = :ALMOXARIFADO");
      q.ParamByName("NOTA")->SetAsFloat(NumItem("SEQUENCIAL_NOTA_ENTRADA"));
      q.ParamByName("MATERIAL")->SetAsFloat(NumItem("CODIGO_MATERIAL"));
      q.ParamByName("ALMOXARIFADO")->SetAsFloat(NumItem("CODIGO_ALMOXARIFADO"));
      q.ExecSQL();
    });
    if (linhas.Active()) {
      linhas.Close();
      linhas.Open();
    }
  }
  AjustaForm();
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::ExisteOrdemCompraAprovada(double material, double nota) {
  return itementrada::ExisteOrdemCompraAprovada(Banco(), material, nota);
}

// -------------------------------------------------------------------------- warehouse

void TF_Nota_Entrada_Detalhe_Item_Novo::b_almoxarifadoClick(TObject*) {
  Foca(DBEdit11);
  data::TQuery& nota = Nota();
  data::TParams parametros;
  parametros.CreateParam(data::ftFloat, "EMPRESA")->SetAsFloat(Num(Valor(nota, "CODIGO_EMPRESA")));
  parametros.CreateParam(data::ftFloat, "MATERIAL")->SetAsFloat(NumItem("CODIGO_MATERIAL"));
  auto* p = vcl::Create<TF_PesquisaGlobal2>(this);
  struct Libera {
    TF_PesquisaGlobal2* p;
    ~Libera() { p->Free(); }
  } libera{p};
  const rtl::Variant codigo = p->Open(
      "SELECT V.DESCRICAO \"Nome\", V.CODIGO_ALMOXARIFADO \"Código\""
      "  FROM ZELTA_MAT.V_ALMOXARIFADO V"
      " WHERE V.CODIGO_EMPRESA = :EMPRESA"
      "   AND EXISTS (SELECT 1 FROM ZELTA_MAT.ESTOQUE E"
      "                WHERE E.CODIGO_ALMOXARIFADO = V.CODIGO_ALMOXARIFADO AND E.ATIVO = 1"
      "                  AND E.CODIGO_MATERIAL = :MATERIAL)"
      " ORDER BY V.DESCRICAO",
      parametros, 2, 1, 1, pgSingle);
  if (codigo.IsNull()) return;
  if (!ItemEditando()) Item().Edit();
  PoeCampo(Item(), "CODIGO_ALMOXARIFADO", Num(codigo));
  DBEdit11Exit(DBEdit11);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit11Exit(TObject*) {
  if (!DBEdit11->Enabled() || DBEdit11->ReadOnly() || !ItemEditando()) return;
  data::TQuery& item = Item();
  const double empresa = Num(item.State() == data::dsInsert ? Valor(Nota(), "CODIGO_EMPRESA")
                                                            : Valor(item, "CODIGO_EMPRESA"));
  const double almoxarifado = NumItem("CODIGO_ALMOXARIFADO");
  std::string nome;
  if (almoxarifado > 0) {
    nome = detalhe_.ValidaAlmoxarifado(almoxarifado, empresa, NumItem("CODIGO_MATERIAL"));
    if (nome.empty()) rtl::Abort();
  }
  PoeCampo(item, "NOME_ALMOXARIFADO", nome.empty() ? rtl::Variant() : rtl::Variant(nome));
}

// -------------------------------------------------------------------- remittance note

namespace {

// The remittance notes of the note's supplier (:FORNECEDOR) that sent a product of the
// material (:MATERIAL).
std::string NotasRemessa() {
  return "  FROM ZELTA_MAT.NOTA_SAIDA NS\n"
         "  JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
         "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
         "  JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
         "  JOIN ZELTA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE\n"
         " WHERE NS.SITUACAO = 'I' AND CP.REMESSA_ARMAZENAGEM = 1\n"
         "   AND F.CODIGO_FORNECEDOR = :FORNECEDOR\n"
         "   AND EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO IP\n"
         "                 JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
         "                WHERE IP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
         "                  AND P.CODIGO_MATERIAL = :MATERIAL)\n";
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::btnNotaRemessaClick(TObject*) {
  Foca(edtNotaRemessa);
  data::TParams parametros;
  parametros.CreateParam(data::ftFloat, "FORNECEDOR")
      ->SetAsFloat(Num(Valor(Nota(), "CODIGO_FORNECEDOR")));
  parametros.CreateParam(data::ftFloat, "MATERIAL")->SetAsFloat(NumItem("CODIGO_MATERIAL"));
  auto* p = vcl::Create<TF_PesquisaGlobal2>(this);
  struct Libera {
    TF_PesquisaGlobal2* p;
    ~Libera() { p->Free(); }
  } libera{p};
  const rtl::Variant nota = p->Open(
      std::string("SELECT DISTINCT NS.NOTA_SAIDA \"Nota Saída\", NS.DATA_SAIDA \"Data Saída\"\n") +
          NotasRemessa() + " ORDER BY 2",
      parametros, 1, 1, 1, pgWordSearch);
  if (nota.IsNull()) return;
  if (!ItemEditando()) Item().Edit();
  PoeCampo(Item(), "NOTA_REMESSA", nota);
  edtNotaRemessaExit(edtNotaRemessa);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtNotaRemessaExit(TObject*) {
  if (!ItemEditando()) return;
  const std::string texto = rtl::Trim(edtNotaRemessa->Text());
  if (texto.empty()) {
    PoeCampo(Item(), "SEQUENCIAL_NOTA_SAIDA", rtl::Variant());
    return;
  }
  // The number is bound; a text that is no number finds no note.
  rtl::Variant chave;
  const double numero = rtl::StrToFloatDef(texto, -1);
  if (numero > 0) {
    data::TQuery q(&Banco());
    q.SetSQLText(std::string("SELECT MAX(NS.SEQUENCIAL_NOTA_SAIDA)\n") +
                 NotasRemessa() + "   AND NS.NOTA_SAIDA = :NOTA");
    q.ParamByName("FORNECEDOR")->SetAsFloat(Num(Valor(Nota(), "CODIGO_FORNECEDOR")));
    q.ParamByName("MATERIAL")->SetAsFloat(NumItem("CODIGO_MATERIAL"));
    q.ParamByName("NOTA")->SetAsFloat(numero);
    q.Open();
    if (!q.IsEmpty()) chave = q.Fields()[0]->Value();
  }
  if (chave.IsNull()) {
    MessageDlg("Atenção! Nota Remessa não localizada. Por favor verifique.", mtInformation,
               {mbOK});
    PoeCampo(Item(), "SEQUENCIAL_NOTA_SAIDA", rtl::Variant());
    rtl::Abort();
  }
  PoeCampo(Item(), "SEQUENCIAL_NOTA_SAIDA", chave);
}
