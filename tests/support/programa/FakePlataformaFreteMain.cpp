// fake_plataforma_frete: the freight platform (MultiCTe) the demo's company 96 points at, on this
// workstation (http://127.0.0.1:18096/SGT.WebService), until Ctrl+C. It plays a carrier that
// does its part at once: each order of a load is registered with a protocol of its own, the
// last one closing the load; the NF-e files are taken and attached; once every file of a load
// is attached the load waits for its documents, and its CT-e (one per order, by the carrier of
// the demo's freight notes, 3.00, authorised, with a one-page PDF) and its MDF-e are there to
// fetch; a cancellation is granted. Each call is printed.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "host/servidores/FakeManagerEdoc.h"
#include "hostdb/Demo.h"
#include "hostdb/demo/inbound/DemoDestinados.h"
#include "hostdb/standins/StandInsNFe.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/FakePlataformaFrete.h"

namespace {

using testsupport::FakePlataformaFrete;
using testsupport::TChamadaPlataforma;
using testsupport::TRespostaPlataforma;

volatile std::sig_atomic_t g_parar = 0;

constexpr const char* kTransportador = "34217865000126";  // the demo load's carrier

std::string Chave(const char* modelo, int numero) {
  char corpo[64];
  std::snprintf(corpo, sizeof corpo, "432603%s%s001%09d1%08d", kTransportador, modelo, numero,
                10000000 + numero);
  const std::string c(corpo);
  return c + hostdb::DigitoChaveAcesso(c);
}

// What the carrier knows of each load: its orders' protocols and the files attached.
struct Cargas {
  std::mutex m;
  int proximaCarga = 8801;
  int proximoPedido = 40201;
  int proximoToken = 1;
  std::map<std::string, int> porNumero;  // the shipper's load number -> protocol
  std::map<int, std::vector<int>> pedidos;
  std::map<int, std::set<int>> anexados;
  std::set<int> canceladas;
  std::map<int, std::string> motivos;
};

std::string Parametro(const TChamadaPlataforma& c, const std::string& nome) {
  return c.Parametro(nome);
}

int Inteiro(const std::string& s) {
  try {
    return std::stoi(s);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

int main() {
  std::signal(SIGINT, [](int) { g_parar = 1; });
  std::signal(SIGTERM, [](int) { g_parar = 1; });
  FakePlataformaFrete plataforma(testsupport::FakeHttpServer::TMode::Http,
                                 hostdb::kPortaPlataformaFreteDemo);
  Cargas cargas;
  plataforma.RespondeCom("AdicionarCarga", [&](const TChamadaPlataforma& c) {
    std::lock_guard<std::mutex> l(cargas.m);
    const std::string xml = c.OperacaoXml();
    auto valor = [&xml](const std::string& elemento) {
      const size_t a = xml.find(elemento + ">");
      if (a == std::string::npos) return std::string();
      const size_t b = xml.find('<', a);
      return xml.substr(a + elemento.size() + 1, b - a - elemento.size() - 1);
    };
    const std::string numero = valor("NumeroCarga");
    int& carga = cargas.porNumero[numero];
    if (carga == 0 || cargas.canceladas.count(carga)) carga = cargas.proximaCarga++;
    const int pedido = cargas.proximoPedido++;
    cargas.pedidos[carga].push_back(pedido);
    TRespostaPlataforma r;
    r.Mensagem = "Carga integrada.";
    r.ObjetoXml = FakePlataformaFrete::Protocolos(carga, pedido);
    return r;
  });
  plataforma.RespondeCom("BuscarSituacaoCarga", [&](const TChamadaPlataforma& c) {
    std::lock_guard<std::mutex> l(cargas.m);
    const int carga = Inteiro(Parametro(c, "protocoloIntegracaoCarga"));
    TRespostaPlataforma r;
    if (!cargas.pedidos.count(carga)) {
      r.CodigoMensagem = 300;
      r.Mensagem = "Carga não encontrada.";
      r.Objeto = TRespostaPlataforma::TObjeto::Ausente;
      return r;
    }
    const char* situacao = cargas.canceladas.count(carga) ? "Cancelada"
                           : cargas.anexados[carga].size() < cargas.pedidos[carga].size()
                               ? "AgNFe"
                               : "AgImpressaoDocumentos";
    r.ObjetoXml = FakePlataformaFrete::SituacoesCarga({{carga, situacao}});
    return r;
  });
  plataforma.RespondeCom("EnviarArquivoXMLNFe", [&](const TChamadaPlataforma&) {
    std::lock_guard<std::mutex> l(cargas.m);
    TRespostaPlataforma r;
    r.Mensagem = "Arquivo recebido.";
    r.ObjetoXml = "TOKEN-NF-" + std::to_string(cargas.proximoToken++);
    return r;
  });
  plataforma.RespondeCom("IntegrarNotasFiscais", [&](const TChamadaPlataforma& c) {
    std::lock_guard<std::mutex> l(cargas.m);
    const int carga = Inteiro(Parametro(c, "protocoloIntegracaoCarga"));
    cargas.anexados[carga].insert(Inteiro(Parametro(c, "protocoloIntegracaoPedido")));
    TRespostaPlataforma r;
    r.ObjetoXml = "true";
    return r;
  });
  const std::string dia = rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", rtl::Now());
  plataforma.RespondeCom("BuscarCTesPorCarga", [&](const TChamadaPlataforma& c) {
    std::lock_guard<std::mutex> l(cargas.m);
    const int carga = Inteiro(Parametro(c, "protocoloIntegracaoCarga"));
    std::vector<FakePlataformaFrete::TCTe> ctes;
    if (cargas.anexados[carga].size() == cargas.pedidos[carga].size())
      for (int pedido : cargas.pedidos[carga]) {
        FakePlataformaFrete::TCTe t;
        t.Numero = pedido - 40000;
        // The demo carrier's CT-e, which company 96's categories book.
        const hostdb::TCTeXmlDemo x = hostdb::CTePlataformaDemo(t.Numero, rtl::Date(), 40620);
        t.Chave = x.Chave();
        t.DataEmissao = dia;
        t.ProtocolosDePedidos = {pedido};
        t.Xml = hostdb::XmlCTePlataformaDemo(x);
        t.Pdf = testsupport::FakeManagerEdoc::PdfTexto("CTe " + std::to_string(t.Numero));
        ctes.push_back(t);
      }
    TRespostaPlataforma r;
    r.ObjetoXml = FakePlataformaFrete::PaginaCTes(ctes);
    return r;
  });
  plataforma.RespondeCom("BuscarMDFesPorCarga", [&](const TChamadaPlataforma& c) {
    std::lock_guard<std::mutex> l(cargas.m);
    const int carga = Inteiro(Parametro(c, "protocoloIntegracaoCarga"));
    std::vector<FakePlataformaFrete::TMDFe> mdfes;
    if (!cargas.pedidos[carga].empty() &&
        cargas.anexados[carga].size() == cargas.pedidos[carga].size()) {
      FakePlataformaFrete::TMDFe m;
      m.Numero = carga - 8000;
      m.Chave = Chave("58", m.Numero);
      m.DataEmissao = dia;
      m.Pdf = testsupport::FakeManagerEdoc::PdfTexto("MDFe " + std::to_string(m.Numero));
      mdfes.push_back(m);
    }
    TRespostaPlataforma r;
    r.ObjetoXml = FakePlataformaFrete::PaginaMDFes(mdfes);
    return r;
  });
  plataforma.RespondeCom("SolicitarCancelamentoDaCarga", [&](const TChamadaPlataforma& c) {
    std::lock_guard<std::mutex> l(cargas.m);
    const int carga = Inteiro(Parametro(c, "protocoloIntegracaoCarga"));
    cargas.canceladas.insert(carga);
    cargas.motivos[carga] = Parametro(c, "motivoDoCancelamento");
    TRespostaPlataforma r;
    r.Mensagem = "Cancelamento solicitado.";
    r.Objeto = TRespostaPlataforma::TObjeto::Ausente;
    return r;
  });
  plataforma.RespondeCom("ConsultarDetalhesCancelamentoDaCarga", [&](const TChamadaPlataforma& c) {
    std::lock_guard<std::mutex> l(cargas.m);
    const int carga = Inteiro(Parametro(c, "protocoloIntegracaoCarga"));
    TRespostaPlataforma r;
    r.ObjetoXml = FakePlataformaFrete::Cancelamento(
        cargas.canceladas.count(carga) ? "Cancelada" : "EmCancelamento", cargas.motivos[carga]);
    return r;
  });
  std::cerr << "Plataforma de frete em " << plataforma.Url() << " (Ctrl+C encerra)\n";
  size_t mostradas = 0;
  while (!g_parar) {
    const auto chamadas = plataforma.Chamadas();
    for (; mostradas < chamadas.size(); ++mostradas)
      std::cerr << chamadas[mostradas].Operacao << "\n";
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return 0;
}
