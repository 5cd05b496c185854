// The window's item grid wired to the item rules: the columns' buttons, the cells checked as
// they are typed, the item table's field events and the distribution panel. The rules
// themselves (RegrasItemImportacaoXml.cpp) take the row and the window's state as records;
// here the window hands them over fresh each time and writes back what they changed.
#include "inbound/import/CamposImportacaoXml.h"
#include "inbound/import/DistribuicaoImportacaoXml.h"
#include "inbound/import/GravacaoImportacaoXml.h"
#include "inbound/import/PesquisasImportacaoXml.h"
#include "inbound/import/RegrasItemImportacaoXml.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using importacaoxml::Imposto;
using importacaoxml::ItemImportacao;
using importacaoxml::Recusa;
using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
using importacaoxml::Num;
using importacaoxml::Txt;

namespace {

std::string Campo(const data::TDataSet& t, const char* nome) {
  return t.IsEmpty() ? std::string() : Txt(t.FieldByName(nome)->Value());
}
bool Editando(const data::TDataSet& t) {
  return t.State() == data::dsEdit || t.State() == data::dsInsert;
}
void EmEdicao(data::TDataSet& t) {
  if (!Editando(t)) t.Edit();
}

// The window's state as the rules read it, taken when the rule runs.
importacaoxml::ContextoItem Contexto(const TJanela& w) {
  importacaoxml::ContextoItem c;
  c.CodigoEmpresa = w.CodigoEmpresa;
  c.CNPJEmitente = w.CNPJEmitente;
  c.UfDestinatario = w.UfDestinatario;
  c.TipoDocumentoXML = TipoDocumentoXML;
  c.codigo_fornecedor = w.codigo_fornecedor;
  c.vPermiteTrasporteInterestadual = w.vPermiteTrasporteInterestadual;
  // The category as its code, whatever separators the edit shows.
  const double categoria = w.CategoriaDigitada();
  c.categoriaEntrada = categoria > 0 ? rtl::FormatFloat("0", categoria) : "";
  TStrings* linhas = w.Memo_OrdemCompra->Lines();
  for (int i = 0; i < linhas->Count(); ++i)
    if (!rtl::Trim((*linhas)[i]).empty()) c.ordensCompra.push_back(rtl::Trim((*linhas)[i]));
  c.solicita_boletim_ocorrencia = w.solicita_boletim_ocorrencia;
  c.idBoletimOcorrencia =
      w.RxMemoryBO->IsEmpty()
          ? 0
          : Num(w.RxMemoryBO->FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->Value());
  c.CfopDe = Campo(*w.RxMemoryData, "CfopDe");
  c.ProdutoPara = Campo(*w.RxMemoryData, "ProdutoPara");
  c.CodigoContaContabil =
      w.RxMDistribuicaoCusto->IsEmpty()
          ? 0
          : Num(w.RxMDistribuicaoCusto->FieldByName("CodigoContaContabil")->Value());
  c.Confere = w.Confere;
  c.ImportacaoAutomatica = ImportacaoAutomatica;
  c.vImpostoEntradaAutomatico = w.vImpostoEntradaAutomatico;
  c.permiteAlterarAliqPISCOFINS = w.permiteAlterarAliqPISCOFINS;
  c.nNF = w.nNF;
  c.UF = w.UF;
  c.codFornec = w.codFornec;
  c.ordemCompraDireta = w.ordemCompraDireta;
  return c;
}

}  // namespace

importacaoxml::ContextoItem importacaoxml::ContextoDaJanela(const TJanela& w) {
  return Contexto(w);
}

void TJanela::LigaRegrasItens() {
  data::TMemoryTable& t = *RxMemoryData;
  t.OnNewRecord = [this](data::TDataSet& d) { RxMemoryDataNewRecord(d); };
  t.AfterOpen = [this](data::TDataSet& d) { RxMemoryDataAfterOpen(d); };
  t.AfterScroll = [this](data::TDataSet& d) { RxMemoryDataAfterScroll(d); };
  // The table was opened when it was built.
  RxMemoryDataAfterOpen(t);
  auto valida = [this, &t](const char* campo, void (TJanela::*h)(data::TField&)) {
    t.FieldByName(campo)->OnValidate = [this, h](data::TField& f) { (this->*h)(f); };
  };
  auto muda = [this, &t](const char* campo, void (TJanela::*h)(data::TField&)) {
    t.FieldByName(campo)->OnChange = [this, h](data::TField& f) { (this->*h)(f); };
  };
  valida("CfopPara", &TJanela::RxMemoryDataCfopParaValidate);
  valida("IcmsPara", &TJanela::RxMemoryDataIcmsParaValidate);
  muda("IcmsPara", &TJanela::RxMemoryDataIcmsParaChange);
  valida("IpiPara", &TJanela::RxMemoryDataIpiParaValidate);
  muda("IpiPara", &TJanela::RxMemoryDataIpiParaChange);
  valida("CofinsPara", &TJanela::RxMemoryDataCofinsParaValidate);
  muda("CofinsPara", &TJanela::RxMemoryDataCofinsParaChange);
  valida("NotaRemessa", &TJanela::RxMemoryDataNotaRemessaValidate);
  valida("ProdutoPara", &TJanela::RxMemoryDataProdutoParaValidate);
  muda("ProdutoPara", &TJanela::RxMemoryDataProdutoParaChange);
  muda("FatorConversao", &TJanela::RxMemoryDataFatorConversaoChange);
  valida("UnidadeMaterial", &TJanela::RxMemoryDataUnidadeMaterialValidate);

  ColunaItem("ReducaoIcms")->OnValidate = [this](TcxGridDBColumn* c, rtl::Variant& v,
                                                 std::string& texto, bool& erro) {
    cxGrid1DBBandedTableView1ReducaoIcmsPropertiesValidate(c, v, texto, erro);
  };
  ColunaItem("ProdutoPara")->OnValidate = [this](TcxGridDBColumn* c, rtl::Variant& v,
                                                 std::string& texto, bool& erro) {
    cxGrid1DBBandedTableView1ProdutoParaPropertiesValidate(c, v, texto, erro);
  };
  // The cell the clerk clicks is the one F3 works on.
  cxGrid1DBBandedTableView1->OnCellClick = [this](TcxGridDBTableView*, TcxGridDBColumn* c) {
    ColunaFocada = c;
  };
}

void TJanela::BotaoColuna(const std::string& campo) {
  using Botao = void (TJanela::*)(TObject*);
  static const std::pair<const char*, Botao> kBotoes[] = {
      {"ProdutoPara", &TJanela::cxGrid1DBBandedTableView1Column2PropertiesButtonClick},
      {"CfopPara", &TJanela::cxGrid1DBBandedTableView1Column8PropertiesButtonClick},
      {"IcmsPara", &TJanela::cxGrid1DBBandedTableView1Column10PropertiesButtonClick},
      {"IpiPara", &TJanela::cxGrid1DBBandedTableView1Column12PropertiesButtonClick},
      {"CofinsPara", &TJanela::cxGrid1DBBandedTableView1Column14PropertiesButtonClick},
      {"CodigoAlmoxarifado",
       &TJanela::cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick},
      {"UnidadeMaterial", &TJanela::cxGrid1DBBandedTableView1UnidadeMaterialPropertiesButtonClick},
      {"NotaRemessa", &TJanela::cxGrid1DBBandedTableView1NotaRemessaPropertiesButtonClick},
  };
  if (RxMemoryData->IsEmpty()) return;
  for (const auto& [nome, botao] : kBotoes)
    if (campo == nome) return (this->*botao)(ColunaItem(campo));
}

// ------------------------------------------------------------------ the columns' buttons

namespace {

// A tax or CFOP button: inert under the automatic rules, else edit, set and post.
void BotaoImposto(TJanela& w, int kind, const char* campo) {
  const importacaoxml::EscolhaPesquisa e = importacaoxml::BotaoPesquisaItem(kind, Contexto(w));
  if (e.inerte) rtl::Abort();
  if (e.valor.empty()) return;
  data::TMemoryTable& t = *w.RxMemoryData;
  EmEdicao(t);
  t.FieldByName(campo)->SetAsString(e.valor);
  t.Post();
}

}  // namespace

void TJanela::cxGrid1DBBandedTableView1Column2PropertiesButtonClick(TObject*) {
  const std::string valor =
      importacaoxml::retornaPesquisa(importacaoxml::psMaterial, Contexto(*this));
  if (valor.empty()) return;
  data::TMemoryTable& t = *RxMemoryData;
  EmEdicao(t);
  t.FieldByName("ProdutoPara")->SetAsString(valor);
  const int aplicacao = importacaoxml::AplicacaoDiretaBotaoProduto(Contexto(*this), valor);
  EmEdicao(t);
  t.FieldByName("AplicacaoDireta")->SetAsInteger(aplicacao);
  if (aplicacao == 1 && !RxMemoryOrdemCompra->IsEmpty())
    importacaoxml::distribuicaoPorOrdemCompra(*this, rtl::StrToFloatDef(rtl::Trim(valor), 0));
  MostraDistribuicao();
}

void TJanela::cxGrid1DBBandedTableView1Column8PropertiesButtonClick(TObject*) {
  BotaoImposto(*this, importacaoxml::psCfop, "CfopPara");
}

void TJanela::cxGrid1DBBandedTableView1Column10PropertiesButtonClick(TObject*) {
  BotaoImposto(*this, importacaoxml::psIcms, "IcmsPara");
}

void TJanela::cxGrid1DBBandedTableView1Column12PropertiesButtonClick(TObject*) {
  BotaoImposto(*this, importacaoxml::psIpi, "IpiPara");
}

void TJanela::cxGrid1DBBandedTableView1Column14PropertiesButtonClick(TObject*) {
  BotaoImposto(*this, importacaoxml::psCofins, "CofinsPara");
}

void TJanela::cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick(TObject*) {
  const std::string valor =
      importacaoxml::retornaPesquisa(importacaoxml::psAlmoxarifado, Contexto(*this));
  if (valor.empty()) return;
  EmEdicao(*RxMemoryData);
  RxMemoryData->FieldByName("CodigoAlmoxarifado")->SetAsString(valor);
}

void TJanela::cxGrid1DBBandedTableView1UnidadeMaterialPropertiesButtonClick(TObject*) {
  const std::string valor =
      importacaoxml::retornaPesquisa(importacaoxml::psUnidade, Contexto(*this));
  if (valor.empty()) return;
  data::TMemoryTable& t = *RxMemoryData;
  EmEdicao(t);
  t.FieldByName("UnidadeMaterial")->SetAsString(valor);
  const std::string produto = Campo(t, "ProdutoPara");
  const std::string unidade = Campo(t, "UnidadeMaterial");
  if (!produto.empty() && !unidade.empty()) AtualizaFatorConversao(produto, unidade);
  if (Editando(t)) t.Post();
}

void TJanela::cxGrid1DBBandedTableView1NotaRemessaPropertiesButtonClick(TObject*) {
  const std::string valor =
      importacaoxml::retornaPesquisa(importacaoxml::psNotaRemessa, Contexto(*this));
  if (valor.empty()) return;
  data::TMemoryTable& t = *RxMemoryData;
  EmEdicao(t);
  t.FieldByName("NotaRemessa")->SetAsString(valor);
  t.Post();
}

// ------------------------------------------------------------------------- typed cells

void TJanela::cxGrid1DBBandedTableView1ReducaoIcmsPropertiesValidate(TObject*,
                                                                     rtl::Variant& DisplayValue,
                                                                     std::string&, bool&) {
  ItemImportacao item = importacaoxml::LeItem(*RxMemoryData);
  const Recusa r = importacaoxml::ValidaReducaoIcms(Contexto(*this), DisplayValue, item);
  if (!r) return;
  if (r.colunaFoco == "IcmsPara") {
    EmEdicao(*RxMemoryData);
    RxMemoryData->FieldByName("ReducaoIcms")->Clear();
    ColunaFocada = ColunaItem("IcmsPara");
  }
  importacaoxml::AplicaRecusa(r);
}

void TJanela::cxGrid1DBBandedTableView1ProdutoParaPropertiesValidate(TObject*,
                                                                     rtl::Variant& DisplayValue,
                                                                     std::string&, bool&) {
  if (rtl::Trim(Txt(DisplayValue)).empty()) return;
  revalidaProdutos();
}

void TJanela::revalidaProdutos() {
  data::TMemoryTable& t = *RxMemoryData;
  // Only a row that has a product starts the walk.
  if (t.IsEmpty() || rtl::Trim(Campo(t, "ProdutoPara")).empty()) return;
  if (Editando(t)) t.Post();
  const importacaoxml::ContextoItem c = Contexto(*this);
  const int atual = t.RecNo();
  std::vector<ItemImportacao> itens;
  t.DisableControls();
  try {
    for (t.First(); !t.Eof(); t.Next()) itens.push_back(importacaoxml::LeItem(t));
    t.SetRecNo(atual);
    // The rows it makes direct applications get their distribution with the financial
    // distribution of the orders.
    const importacaoxml::ResultadoRevalidacao r =
        importacaoxml::revalidaProdutos(c, itens, static_cast<size_t>(atual - 1));
    for (size_t i = 0; i < itens.size(); ++i) {
      t.SetRecNo(static_cast<int>(i) + 1);
      importacaoxml::GravaItem(itens[i], t);
      if (Editando(t)) t.Post();
    }
    for (size_t i : r.distribuir) {
      t.SetRecNo(static_cast<int>(i) + 1);
      importacaoxml::distribuicaoPorOrdemCompra(
          *this, rtl::StrToFloatDef(rtl::Trim(itens[i].ProdutoPara), 0));
    }
    t.SetRecNo(atual);
  } catch (...) {
    if (t.RecNo() != atual && !t.IsEmpty()) {
      if (Editando(t)) t.Cancel();
      t.SetRecNo(atual);
    }
    t.EnableControls();
    throw;
  }
  t.EnableControls();
}

// -------------------------------------------------------------------- the item table

void TJanela::RxMemoryDataCfopParaValidate(data::TField& Sender) {
  const importacaoxml::ContextoItem c = Contexto(*this);
  const std::string cfop = Txt(Sender.Value());
  importacaoxml::Recusa r = importacaoxml::ValidaCfopPara(c, c.CfopDe, cfop);
  if (r && mapeandoCfop_) {
    // Mapped, not typed: the clerk is told which item and which code.
    data::TMemoryTable& t = *RxMemoryData;
    r.texto += "\r Item " + Txt(t.FieldByName("id_item")->Value()) + ": " +
               Txt(t.FieldByName("ProdutoDe")->Value()) + " - " +
               Txt(t.FieldByName("ProdutoDescricao")->Value()) + "\r CFOP: " + cfop;
    r.forma = importacaoxml::FormaRecusa::Aviso;
  }
  importacaoxml::AplicaRecusa(r);
}

namespace {

void ValidaImposto(TJanela& w, Imposto imposto, const data::TField& campo) {
  data::TMemoryTable& t = *w.RxMemoryData;
  ItemImportacao item = importacaoxml::LeItem(t);
  const Recusa r =
      importacaoxml::ValidaSituacaoImposto(imposto, Contexto(w), Txt(campo.Value()), item);
  if (imposto == Imposto::PisCofins && !r) {
    // Only the rates and bases the code brings: the code itself is still being assigned.
    const std::pair<const char*, double> valores[] = {
        {"AliquotaPis", item.AliquotaPis},
        {"AliquotaCofins", item.AliquotaCofins},
        {"BaseCalculoPIS", item.BaseCalculoPIS},
        {"BaseCalculoCofins", item.BaseCalculoCofins}};
    for (const auto& [nome, valor] : valores) {
      data::TField* f = t.FieldByName(nome);
      if (f->IsNull() || f->AsFloat() != valor) f->SetAsFloat(valor);
    }
  }
  importacaoxml::AplicaRecusa(r);
}

void MudaImposto(TJanela& w, Imposto imposto) {
  data::TMemoryTable& t = *w.RxMemoryData;
  ItemImportacao item = importacaoxml::LeItem(t);
  const std::optional<bool> editavel =
      importacaoxml::MudancaSituacaoImposto(imposto, Contexto(w), item);
  if (!editavel) return;
  switch (imposto) {
    case Imposto::Icms:
      w.ColunaItem("AliquotaIcms")->Editing = *editavel;
      break;
    case Imposto::Ipi:
      w.ColunaItem("AliquotaIPI")->Editing = *editavel;
      break;
    case Imposto::PisCofins:
      w.ColunaItem("AliquotaPis")->Editing = *editavel;
      w.ColunaItem("AliquotaCofins")->Editing = *editavel;
      break;
  }
  importacaoxml::GravaItem(item, t);
}

}  // namespace

void TJanela::RxMemoryDataIcmsParaValidate(data::TField& Sender) {
  ValidaImposto(*this, Imposto::Icms, Sender);
}
void TJanela::RxMemoryDataIcmsParaChange(data::TField&) {
  MudaImposto(*this, Imposto::Icms);
}
void TJanela::RxMemoryDataIpiParaValidate(data::TField& Sender) {
  ValidaImposto(*this, Imposto::Ipi, Sender);
}
void TJanela::RxMemoryDataIpiParaChange(data::TField&) {
  MudaImposto(*this, Imposto::Ipi);
}
void TJanela::RxMemoryDataCofinsParaValidate(data::TField& Sender) {
  ValidaImposto(*this, Imposto::PisCofins, Sender);
}
void TJanela::RxMemoryDataCofinsParaChange(data::TField&) {
  MudaImposto(*this, Imposto::PisCofins);
}

void TJanela::RxMemoryDataNotaRemessaValidate(data::TField& Sender) {
  data::TMemoryTable& t = *RxMemoryData;
  ItemImportacao item = importacaoxml::LeItem(t);
  const Recusa r = importacaoxml::ValidaNotaRemessa(Contexto(*this), Sender.Value(), item);
  t.FieldByName("SequencialNotaSaida")->SetValue(item.SequencialNotaSaida);
  importacaoxml::AplicaRecusa(r);
}

void TJanela::RxMemoryDataProdutoParaValidate(data::TField& Sender) {
  const std::string novo = rtl::Trim(Txt(Sender.Value()));
  // A cleared product leaves the row as it was.
  if (novo.empty()) return;
  RxMemoryData->FieldByName("AplicacaoDireta")
      ->SetAsInteger(importacaoxml::AplicacaoDiretaMaterial(novo));
  MostraDistribuicao(novo);
}

void TJanela::RxMemoryDataProdutoParaChange(data::TField& Sender) {
  if (rtl::Trim(Txt(Sender.Value())).empty()) return;
  rxmDataProdutoChange();
}

void TJanela::rxmDataProdutoChange() {
  data::TMemoryTable& t = *RxMemoryData;
  ItemImportacao item = importacaoxml::LeItem(t);
  const Recusa r = importacaoxml::MudancaProduto(Contexto(*this), item);
  importacaoxml::GravaItem(item, t);
  if (Editando(t)) t.Post();
  if (!r) MostraDistribuicao();
  importacaoxml::AplicaRecusa(r);
}

void TJanela::AtualizaFatorConversao(const std::string& CodigoMaterial,
                                     const std::string& UnidadeDANFE) {
  data::TMemoryTable& t = *RxMemoryData;
  ItemImportacao item = importacaoxml::LeItem(t);
  importacaoxml::AtualizaFatorConversao(item, CodigoMaterial, UnidadeDANFE);
  importacaoxml::GravaItem(item, t);
  if (Editando(t)) t.Post();
}

void TJanela::RxMemoryDataFatorConversaoChange(data::TField& Sender) {
  if (Sender.IsNull() || rtl::Trim(Sender.AsString()).empty()) return;
  data::TMemoryTable& t = *RxMemoryData;
  ItemImportacao item = importacaoxml::LeItem(t);
  importacaoxml::MudancaFatorConversao(item);
  importacaoxml::GravaItem(item, t);
  if (Editando(t)) t.Post();
}

void TJanela::RxMemoryDataUnidadeMaterialValidate(data::TField& Sender) {
  importacaoxml::AplicaRecusa(importacaoxml::ValidaUnidadeMaterial(
      Campo(*RxMemoryData, "ProdutoPara"), Txt(Sender.Value())));
}

void TJanela::RxMemoryDataNewRecord(data::TDataSet& DataSet) {
  // Only the rates: the row's other numbers stay empty until the document's item fills them.
  ItemImportacao item;
  importacaoxml::NovoItem(item);
  const std::pair<const char*, double> taxas[] = {{"AliquotaIPI", item.AliquotaIPI},
                                                  {"AliquotaPis", item.AliquotaPis},
                                                  {"AliquotaCofins", item.AliquotaCofins},
                                                  {"AliquotaIcms", item.AliquotaIcms},
                                                  {"AliquotaIcmsST", item.AliquotaIcmsST}};
  for (const auto& [nome, valor] : taxas) DataSet.FieldByName(nome)->SetAsFloat(valor);
}

void TJanela::RxMemoryDataAfterOpen(data::TDataSet& DataSet) {
  // Quantities and money in the clerk's notation, as the grid's footer and the header show them.
  DataSet.FieldByName("ProdutoQtde")->SetDisplayFormat("#,###,##0.00");
  for (const char* campo : {"ProdutoUnitario", "ProdutoValor", "ProdutoValorLiquido"})
    DataSet.FieldByName(campo)->SetDisplayFormat("###,###,###,##0.00");
  for (const char* campo : {"QuantidadeCompra", "QuantidadeConvertida"})
    DataSet.FieldByName(campo)->SetDisplayFormat("#,0.000");
  for (const char* campo : {"AliquotaIcms", "AliquotaIPI"})
    DataSet.FieldByName(campo)->SetDisplayFormat(importacaoxml::kFormatoAliquotaIcmsIpi);
  for (const char* campo : {"AliquotaPis", "AliquotaCofins"})
    DataSet.FieldByName(campo)->SetDisplayFormat(importacaoxml::kFormatoAliquotaPisCofins);
}

void TJanela::RxMemoryDataAfterScroll(data::TDataSet&) {
  MostraDistribuicao();
}

void TJanela::MostraDistribuicao(const std::string& produto) {
  const ItemImportacao item = importacaoxml::LeItem(*RxMemoryData);
  const bool visivel = !RxMemoryData->IsEmpty() && importacaoxml::PainelDistribuicaoVisivel(item);
  if (visivel) {
    RxMDistribuicaoCusto->SetFilter(
        importacaoxml::FiltroDistribuicao(produto.empty() ? item.ProdutoPara : produto));
    RxMDistribuicaoCusto->SetFiltered(true);
  }
  GBDistribuicao->SetVisible(visivel);
}
