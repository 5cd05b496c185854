// What fetching a load's freight bills costs: a BuscarCTesPorCarga reply of 50 CT-e, each with
// its XML and a 300 KB PDF, read into its records. Goal: under 400 ms.
#include <benchmark/benchmark.h>

#include "freightplatform/WSCTe.h"
#include "platform/net/Base64.h"
#include "platform/net/Soap.h"

namespace {

using namespace multicte;

std::string Resposta(int quantos) {
  const std::string pdf = net::Base64Encode(std::string(300 * 1024, '\x25'));
  const std::string xml =
      "&lt;cteProc versao=\"4.00\"&gt;" + std::string(20000, 'x') + "&lt;/cteProc&gt;";
  std::string itens;
  for (int i = 0; i < quantos; ++i)
    itens += "<t:CTe><t:Chave>4326038723415600011557001000010" + std::to_string(100 + i) +
             "1000000000</t:Chave><t:DataEmissao>16/03/2026 08:00:00</t:DataEmissao><t:Numero>" +
             std::to_string(1000 + i) + "</t:Numero><t:PDF>" + pdf +
             "</t:PDF><t:ProtocolosDePedidos><b:int>40211</b:int></t:ProtocolosDePedidos>"
             "<t:Serie>1</t:Serie><t:SituacaoCTeSefaz>Autorizada</t:SituacaoCTeSefaz><t:XML>" +
             xml + "</t:XML></t:CTe>";
  const std::string corpo =
      "<BuscarCTesPorCargaResponse xmlns=\"http://tempuri.org/\"><BuscarCTesPorCargaResult "
      "xmlns:a=\"http://schemas.datacontract.org/2004/07/SGT.WebService\" "
      "xmlns:t=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe\" "
      "xmlns:b=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\">"
      "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto><a:Itens>" +
      itens + "</a:Itens><a:NumeroTotalDeRegistro>" + std::to_string(quantos) +
      "</a:NumeroTotalDeRegistro></a:Objeto></BuscarCTesPorCargaResult>"
      "</BuscarCTesPorCargaResponse>";
  return net::BuildSoapEnvelope(net::TSoapVersion::Soap12, corpo);
}

void BM_LeBuscarCTesPorCarga50(benchmark::State& state) {
  RegistraCTe();
  const std::string envelope = Resposta(50);
  const TOperacaoInfo& op = *kServicoCTe.Operacao("BuscarCTesPorCarga");
  for (auto _ : state) {
    TLeitura leitura;
    auto r = LeResposta(op, envelope, leitura);
    benchmark::DoNotOptimize(r.get());
  }
  state.counters["MB"] = static_cast<double>(envelope.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_LeBuscarCTesPorCarga50)->Unit(benchmark::kMillisecond);

}  // namespace
