// The DANFE of an authorised NF-e written to PDF, as the clerk's "Imprimir"/export of one
// invoice does: the golden invoice with 30 items (one page) and with 300 (several pages).
// Goal: under 150 ms for the one-page invoice, and the long one no more than its pages' worth.
// Also a load's printing in PDF mode: the kit exports the DANFE of 50 authorised invoices of 30
// items each and the files are joined into one. Goal: under 3 s.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "edoc/outputs/DanfeNFe.h"
#include "platform/edockit/SpdNFe.h"
#include "platform/print/PdfMerge.h"

namespace {

std::string Le(const std::string& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// nfe_simples of the golden files with `itens` items, converted to XML by the kit and wrapped
// with an authorisation protocol for its key.
std::string NotaAutorizada(int itens) {
  const std::string modelo = Le(std::string(ZELTA_GOLDEN_DIR) + "/nfe_simples.tx2");
  const size_t inicioItem = modelo.find("INCLUIRITEM");
  const size_t fimItem = modelo.find("SALVARITEM", inicioItem) + 11;
  const size_t fimItens = modelo.rfind("SALVARITEM") + 11;
  const std::string item = modelo.substr(inicioItem, fimItem - inicioItem);
  std::string lote = "NumLote=1\n" + modelo.substr(0, inicioItem);
  for (int i = 1; i <= itens; ++i) {
    std::string it = item;
    const size_t p = it.find("nItem_H02=");
    it.replace(p + 10, it.find('\n', p) - p - 10, std::to_string(i));
    lote += it;
  }
  lote += modelo.substr(fimItens);
  edockit::TspdNFe nfe;
  const std::string xml =
      nfe.ConverterLoteParaXml(lote, edockit::TTipoLayout::lkTXTDataSet, "pl_009n");
  const size_t inicio = xml.find("<NFe");
  const size_t fim = xml.rfind("</NFe>") + 6;
  const size_t id = xml.find("Id=\"NFe", inicio) + 7;
  const std::string chave = xml.substr(id, 44);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc "
         "xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" +
         xml.substr(inicio, fim - inicio) +
         "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>RS</verAplic><chNFe>" +
         chave +
         "</chNFe><dhRecbto>2024-05-10T14:30:00-03:00</dhRecbto><nProt>143240000012345"
         "</nProt><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt>"
         "</protNFe></nfeProc>";
}

void BM_DanfePdf(benchmark::State& state) {
  const std::string xml = NotaAutorizada(static_cast<int>(state.range(0)));
  const std::string pdf =
      (std::filesystem::temp_directory_path() / ("zelta-danfe-bench-" +
                                                 std::to_string(state.range(0)) + ".pdf"))
          .string();
  edockit::TImpressaoSettings settings;
  settings.FraseHomologacao = "SEM VALOR FISCAL";
  for (auto _ : state) {
    ExportaDanfe(xml, pdf, settings);
    benchmark::DoNotOptimize(pdf.size());
  }
  state.counters["kB"] = static_cast<double>(std::filesystem::file_size(pdf)) / 1024.0;
  if (!std::getenv("ZELTA_BENCH_KEEP")) std::filesystem::remove(pdf);
}
BENCHMARK(BM_DanfePdf)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_DanfesDaCargaUnidos(benchmark::State& state) {
  const int notas = static_cast<int>(state.range(0));
  const std::string xml = NotaAutorizada(30);
  const std::filesystem::path pasta =
      std::filesystem::temp_directory_path() / "zelta-danfe-carga-bench";
  std::filesystem::create_directories(pasta);
  edockit::TspdNFe nfe;
  nfe.GeradorDanfe = ExportaDanfe;
  nfe.DanfeSettings.FraseHomologacao = "SEM VALOR FISCAL";
  for (auto _ : state) {
    std::vector<std::string> arquivos;
    for (int i = 0; i < notas; ++i) {
      arquivos.push_back((pasta / ("danfe" + std::to_string(i) + ".pdf")).string());
      nfe.ExportarDanfe("1", xml, arquivos.back(), "");
    }
    print::JuntaPdf(arquivos, (pasta / "Danfe.pdf").string());
  }
  state.counters["kB"] =
      static_cast<double>(std::filesystem::file_size(pasta / "Danfe.pdf")) / 1024.0;
  std::filesystem::remove_all(pasta);
}
BENCHMARK(BM_DanfesDaCargaUnidos)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  // The report engine without a screen of its own.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
