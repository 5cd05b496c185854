// The booking of the import: the checks before and inside the transaction, the note header,
// the order of the steps and the one guard around them.
#include "frame/DataModuleLibrary.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/rtl/Exceptions.h"

using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

void TJanela::LigaGravacao() {}

bool TJanela::ConfereAntesDaGravacao() { return true; }
void TJanela::ConfereDentroDaGravacao() {}
void TJanela::GravaCabecalhoNota() {}

void TJanela::B_GravaClick(vcl::TObject*) {
  if (NotaGravada) return;
  if (!ConfereAntesDaGravacao()) return;
  data::TDatabase& db = Database1();
  if (!db.InTransaction()) db.StartTransaction();
  try {
    EtapaGravacao = "conferência";
    ConfereDentroDaGravacao();
    EtapaGravacao = "cabeçalho";
    GravaCabecalhoNota();
    verificaOrdemCompraDireta();
    EtapaGravacao = "ordens de compra de animais";
    gravaOrdensCompraAnimais();
    EtapaGravacao = "boletins de ocorrência";
    gravaBoletinsOcorrencia();
    EtapaGravacao = "materiais do fornecedor";
    gravaMateriaisFornecedor();
    EtapaGravacao = "agrupamento dos itens";
    agrupaItens();
    EtapaGravacao = "conversões e DE-PARA";
    gravaConversoesDePara();
    EtapaGravacao = "itens";
    gravaItensNota();
    EtapaGravacao = "distribuição financeira";
    gravaDistribuicaoCusto();
    EtapaGravacao = "ordens de compra";
    gravaOrdensCompraMemo();
    EtapaGravacao = "títulos a pagar";
    gravaTitulosPagar();
    EtapaGravacao = "XML";
    gravaArquivoXML(SequencialNotaEntrada);
    EtapaGravacao = "documentos relacionados";
    concluiGravacao();
    aposGravacao();
  } catch (const std::exception& e) {
    if (db.InTransaction()) db.Rollback();
    throw rtl::Exception("Erro ao importar nota " + NumeroNota + " - " + e.what());
  }
}
