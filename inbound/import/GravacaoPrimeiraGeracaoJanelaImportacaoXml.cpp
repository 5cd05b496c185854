// The first generation's purchase-order links, the items of the linked orders and its booking:
// the checks before the transaction, the transaction up to the commit, then the messages and
// the average unit costs. The decisions that need no window are in
// GravacaoPrimeiraGeracaoImportacaoXml.cpp.
#include <set>
#include <vector>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/import/CamposImportacaoXml.h"
#include "inbound/import/DialogoDadosXml.h"
#include "inbound/import/GravacaoImportacaoXml.h"
#include "inbound/import/FechamentoGravacaoImportacaoXml.h"
#include "inbound/import/GravacaoPrimeiraGeracaoImportacaoXml.h"
#include "inbound/import/RegrasItemImportacaoXml.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "inbound/import/VinculosImportacaoXml.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "xmlbind/procNFe_v200.h"

using namespace vcl;
using namespace importacaoxml;
using TJanela = TF_Nota_Entrada_DE_PARA_Produtos;

std::function<void(data::TDatabase&)> TJanela::ConfirmaTransacao = [](data::TDatabase& db) {
  db.Commit();
};

namespace {

constexpr const char* kInformacao = "Informação";

bool RecusaPrimeira(const std::string& texto, const char* titulo = kInformacao) {
  Application->MessageBox(texto, titulo, MB_OK | MB_ICONINFORMATION);
  return false;
}

// A row's value without moving the cursor.
rtl::Variant ValorLinha(data::TDataSet& t, int linha, const char* campo) {
  t.PeekRow(linha);
  rtl::Variant v = t.FieldByName(campo)->Value();
  t.EndPeek();
  return v;
}

std::vector<std::string> LinhasMemo(const TMemo& memo) {
  std::vector<std::string> r;
  TStrings* linhas = memo.Lines();
  for (int i = 0; i < linhas->Count(); ++i)
    if (const std::string l = rtl::Trim((*linhas)[i]); !l.empty()) r.push_back(l);
  return r;
}

}  // namespace

std::string TJanela::ModalidadeFreteDocumento() const {
  return DocXML200 ? DocXML200->NFe()->infNFe()->transp()->modFrete() : std::string();
}

double TJanela::EmpresaLocalTitulos() const {
  return importacaoxml::EmpresaCobrancaTitulosPagar(CodigoEmpresa);
}

// ------------------------------------------------------------------ purchase orders

void TJanela::B_OrdemCompraClick(TObject*) {
  const rtl::Variant escolhida = EscolheOrdemCompra();
  if (escolhida.IsNull()) return;
  Memo_OrdemCompra->Lines()->Add(Txt(escolhida));
  verificaOrdemCompraDireta();
  if (!RxMemoryData->IsEmpty()) rxmDataProdutoChange();
  atualizaItensOrdemCompra();
}

void TJanela::B_LimpaOCClick(TObject*) {
  Memo_OrdemCompra->Clear();
  atualizaItensOrdemCompra();
}

void TJanela::atualizaItensOrdemCompra() {
  LimpaClausulaIn(0);
  for (const std::string& l : LinhasMemo(*Memo_OrdemCompra)) InsereClausulaIn(0, rtl::Variant(l));
  qryItensCompra->Close();
  qryItensCompra->Open();
}

// ------------------------------------------------------------------ before the transaction

bool TJanela::ConfereAntesPrimeiraGeracao() {
  geraCustoMedio = false;
  const double categoria = CategoriaDigitada();
  if (categoria != 0) SetSeqCategoriaEntrada(categoria);
  if (!ConfereDatasECategoria(categoria)) return false;

  data::TMemoryTable& itens = *RxMemoryData;
  if (itens.Editing()) itens.Post();
  auto algumVazio = [&itens](const char* campo) {
    for (int i = 0; i < itens.RecordCount(); ++i)
      if (rtl::Trim(Txt(ValorLinha(itens, i, campo))).empty()) return true;
    return false;
  };
  if (algumVazio("ProdutoPara"))
    return RecusaPrimeira("Existe campo Para do produto que deve ser informado.", "informação");
  static constexpr std::pair<const char*, const char*> kAlvos[] = {
      {"CfopPara", "Existe campo Para do CFOP que deve ser informado."},
      {"IcmsPara", "Existe campo Para do ICMS que deve ser informado."},
      {"IpiPara", "Existe campo Para do IPI que deve ser informado."},
      {"CofinsPara", "Existe campo Para do Pis/Cofins que deve ser informado."}};
  for (const auto& [campo, texto] : kAlvos)
    if (algumVazio(campo)) return RecusaPrimeira(texto);

  if (RxMTitulos->Editing()) RxMTitulos->Post();
  if (!RxMTitulos->IsEmpty()) {
    double somaItens = 0, somaTitulos = 0;
    for (int i = 0; i < itens.RecordCount(); ++i)
      somaItens += Num(ValorLinha(itens, i, "ProdutoValor"));
    for (int i = 0; i < RxMTitulos->RecordCount(); ++i)
      somaTitulos += Num(ValorLinha(*RxMTitulos, i, "Valor"));
    if (!TitulosConferemPrimeiraGeracao(somaItens, somaTitulos))
      return RecusaPrimeira("Valor dos Títulos não confere com os itens da nota.");
  }

  CodigoClienteNota_ = 0;
  if (!CategoriaMarcada("DEVOLUCAO")) {
    const rtl::Variant f = BuscaValor("ZELTA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR", "ID_ENTIDADE",
                                      rtl::Variant(IdEntidade));
    if (f.IsNull()) {
      codFornec = 0;
      return RecusaPrimeira(
          "Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor.");
    }
    codFornec = f.AsFloat();
    codigo_fornecedor = codFornec;
  } else {
    const rtl::Variant c =
        BuscaValor("ZELTA_FIN.CLIENTE", "CODIGO_CLIENTE", "ID_ENTIDADE", rtl::Variant(IdEntidade));
    if (c.IsNull())
      return RecusaPrimeira(
          "Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente.");
    CodigoClienteNota_ = c.AsFloat();
  }
  if (EntidadeAtiva(static_cast<std::int64_t>(IdEntidade)) == 0) {
    MessageDlg(
        "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro "
        "de Entidades! ",
        mtError, {mbOK});
    return false;
  }
  itens.SortOnFields("ProdutoPara");
  return true;
}

// ------------------------------------------------------------------ the transaction

void TJanela::GravaPrimeiraGeracao() {
  // A key the company booked meanwhile (another clerk, this window before): the company's row
  // stays locked until the commit, so a second booking waits and then sees it.
  const std::string chave = ChaveSemPrefixo(ChaveAcessoNFe);
  if (!chave.empty())
    if (auto c = ChaveJaGravada(Database1(), CodigoEmpresa, chave))
      throw rtl::Exception(TextoChaveDuplicada(*c));

  EtapaGravacao = "cabeçalho";
  ValorIPINota = GValorIPI;
  GravaCabecalhoNota();
  verificaOrdemCompraDireta();
  EtapaGravacao = "materiais do fornecedor";
  gravaMateriaisFornecedor();

  EtapaGravacao = "agrupamento dos itens";
  data::TMemoryTable& t = *RxMemoryData;
  std::vector<LinhaPrimeiraGeracao> linhas;
  for (t.First(); !t.Eof(); t.Next())
    linhas.push_back({LeItem(t), t.FieldByName("QuantidadeConvertida")->IsNull()});
  const AgrupamentoPrimeiraGeracao grupos =
      AgrupaItensPrimeiraGeracao(linhas, CategoriaMarcada("NOTA_COMPLEMENTO"));
  if (grupos.semQuantidade) {
    RecusaPrimeira(kMsgSemQuantidadePrimeiraGeracao);
    rtl::Abort();
  }
  EtapaGravacao = "conversões e DE-PARA";
  gravaConversoesDePara();

  EtapaGravacao = "itens";
  atualizaItensOrdemCompra();
  const bool cte = TipoDocumentoXML == "CTe";
  SituacoesPrimeiraGeracao situacoes;
  std::set<std::string> unidades;
  bool aplicacaoDireta = false;
  for (std::size_t n = 0; n < grupos.itens.size(); ++n) {
    ItemGravacao g = grupos.itens[n];
    const double item = static_cast<double>(ProximoSequencial("ZELTA_MAT.SQ_ITEM_ENTRADA"));
    const double material = ValorXml(g.ProdutoPara).value_or(0);
    if (!almoxarifadoPermitido(g.CodigoAlmoxarifado, material)) rtl::Abort();
    if (unidades.insert(g.UnidadeMaterial).second) validaUnidadeMedida(g.UnidadeMaterial);
    if (InsereItemPrimeiraGeracao(*Q_InsereItemNota, g, situacoes, SequencialNotaEntrada, item))
      geraCustoMedio = true;
    if (cte) {
      // Each value component summed into the item learns its description with the item's
      // values.
      for (std::size_t linha : grupos.linhas[n]) {
        t.SetRecNo(static_cast<int>(linha) + 1);
        gravaParametrosCte();
      }
    }
    if (Num(g.AplicacaoDireta) == 1) {
      aplicacaoDireta = true;
      GravaRateioCusto(SequencialNotaEntrada, material, g.CodigoAlmoxarifado,
                       RateioOrdensCompra(material, ordemCompraDireta == 1, g));
    }
  }
  ConcluiItensPrimeiraGeracao(SequencialNotaEntrada);
  EtapaGravacao = "tributação dos itens";
  GeraTributacaoItens(SequencialNotaEntrada);
  EtapaGravacao = "ordens de compra";
  gravaOrdensCompraMemo();
  EtapaGravacao = "títulos a pagar";
  gravaTitulosPagar();
  EtapaGravacao = "documentos relacionados";
  gravaDocumentosRelacionados(SequencialNotaEntrada);
  EtapaGravacao = "XML";
  gravaArquivoXML(SequencialNotaEntrada);
  EtapaGravacao = "confirmação";
  ConfirmaTransacao(Database1());
  NotaGravada = true;
  B_Grava->SetEnabled(false);

  // After the commit: what fails here fails on a booked note.
  if (geraCustoMedio) {
    EtapaGravacao = "custo médio dos itens";
    atualizaDadosCustoMedioUnitario(SequencialNotaEntrada);
  }
  EtapaGravacao = "mensagens";
  Application->MessageBox("Dados Importados com sucesso.", kInformacao, MB_OK | MB_ICONINFORMATION);
  if (aplicacaoDireta)
    Application->MessageBox(
        "No documento importado existem itens de aplicação direta.\rAntes de fechar esta nota de "
        "entrada deverá ser informado a distribuição de custos do item.",
        "Importação XML", MB_OK | MB_ICONINFORMATION);
  if (F_Dados_XML_Novo) F_Dados_XML_Novo->LimpaChaveAcesso();
  if (Visible()) Close();
}

void TJanela::atualizaDadosCustoMedioUnitario(double nota) {
  if (!geraCustoMedio) return;
  AtualizaCustoMedioNota(nota);
}

void TJanela::B_GravaClick(TObject*) {
  if (NotaGravada) return;
  // Its commit would take along whatever another window left pending.
  ExigeSessaoSemPendencias("importar a nota");
  if (!ConfereAntesPrimeiraGeracao()) return;
  data::TDatabase& db = Database1();
  if (!db.InTransaction()) db.StartTransaction();
  try {
    GravaPrimeiraGeracao();
  } catch (const std::exception& e) {
    if (db.InTransaction()) db.Rollback();
    if (!NotaGravada) throw;
    const std::string motivo = dynamic_cast<const rtl::EAbort*>(&e)
                                   ? std::string("Operação interrompida.")
                                   : std::string(e.what());
    throw rtl::Exception("A nota " + NumeroNota + " está gravada (sequencial " +
                         rtl::FormatFloat("0", SequencialNotaEntrada) + "), mas a etapa \"" +
                         EtapaGravacao + "\" falhou: " + motivo);
  }
}
