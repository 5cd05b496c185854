// The kit's part of an NF-e send: a lot of 50 invoices of 30 items each converted from the
// text layout, signed with a throw-away certificate and validated against the published
// schemas (when this machine holds them). Goal: under 1 s for the lot.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/edockit/SpdNFe.h"
#include "tests/support/CertificadoTeste.h"

namespace {

std::string Le(const std::string& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// nfe_simples of the golden files with 30 items and its own number per invoice.
std::string Lote(int notas, int itens) {
  const std::string modelo = Le(std::string(ZELTA_GOLDEN_DIR) + "/nfe_simples.tx2");
  const size_t inicioItem = modelo.find("INCLUIRITEM");
  const size_t fimItem = modelo.find("SALVARITEM", inicioItem) + 11;
  const size_t fimItens = modelo.rfind("SALVARITEM") + 11;
  const std::string cabecalho = modelo.substr(0, inicioItem);
  const std::string item = modelo.substr(inicioItem, fimItem - inicioItem);
  const std::string rodape = modelo.substr(fimItens);
  std::string lote = "NumLote=1\n";
  for (int n = 0; n < notas; ++n) {
    char chave[64];
    std::snprintf(chave, sizeof chave, "NFe43240111444777000161550010000%05d1000396089", 2000 + n);
    std::string c = cabecalho;
    const size_t id = c.find("ID_A03=");
    c.replace(id + 7, c.find('\n', id) - id - 7, chave);
    lote += c;
    for (int i = 1; i <= itens; ++i) {
      std::string it = item;
      const size_t p = it.find("nItem_H02=");
      it.replace(p + 10, it.find('\n', p) - p - 10, std::to_string(i));
      lote += it;
    }
    lote += rodape;
  }
  return lote;
}

void BM_ConverteAssinaValida50Notas(benchmark::State& state) {
  testsupport::TCertificadoTeste certificado;
  edockit::TspdNFe nfe;
  nfe.CaminhoCertificado = certificado.ArquivoPfx();
  nfe.SenhaCertificado = certificado.Senha();
  const std::string esquemas = "/work/shared/reference/nfe-schemas/PL_009p_NT2024_003_v1.03";
  if (std::filesystem::exists(esquemas)) nfe.DiretorioEsquemas = esquemas;
  const std::string lote = Lote(50, 30);
  for (auto _ : state) {
    const std::string xml =
        nfe.ConverterLoteParaXml(lote, edockit::TTipoLayout::lkTXTDataSet, "pl_009n");
    const std::string assinado = nfe.AssinarNota(xml);
    nfe.ValidarLote(assinado);
    benchmark::DoNotOptimize(assinado.size());
  }
}
BENCHMARK(BM_ConverteAssinaValida50Notas)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The three steps apart, to see where the time goes.
void BM_Etapas(benchmark::State& state) {
  testsupport::TCertificadoTeste certificado;
  edockit::TspdNFe nfe;
  nfe.CaminhoCertificado = certificado.ArquivoPfx();
  nfe.SenhaCertificado = certificado.Senha();
  const std::string esquemas = "/work/shared/reference/nfe-schemas/PL_009p_NT2024_003_v1.03";
  if (std::filesystem::exists(esquemas)) nfe.DiretorioEsquemas = esquemas;
  const std::string lote = Lote(50, 30);
  const std::string xml =
      nfe.ConverterLoteParaXml(lote, edockit::TTipoLayout::lkTXTDataSet, "pl_009n");
  const std::string assinado = nfe.AssinarNota(xml);
  for (auto _ : state) {
    switch (state.range(0)) {
      case 0:
        benchmark::DoNotOptimize(
            nfe.ConverterLoteParaXml(lote, edockit::TTipoLayout::lkTXTDataSet, "pl_009n").size());
        break;
      case 1:
        benchmark::DoNotOptimize(nfe.AssinarNota(xml).size());
        break;
      default:
        nfe.ValidarLote(assinado);
    }
  }
}
BENCHMARK(BM_Etapas)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
