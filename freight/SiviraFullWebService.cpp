#include "freight/SiviraFullWebService.h"

#include <charconv>
#include <cstdlib>
#include <sstream>

#include "freight/SiviraXml.h"
#include "platform/net/Soap.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/XmlDom.h"

namespace sivira {

std::string TextoDecimal(double valor) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::fixed);
  std::string s(buf, r.ptr);
  return s == "-0" ? "0" : s;
}

std::string TextoDataHora(const TDataHora& d, TFormaXml forma) {
  return rtl::FormatDateTime(
      forma == TFormaXml::Copia ? "yyyy-mm-dd hh:nn:ss" : "yyyy-mm-dd'T'hh:nn:ss", d.Valor);
}

bool LeDataHora(const std::string& texto, TDataHora& d) {
  int ano = 0, mes = 0, dia = 0, hora = 0, minuto = 0, segundo = 0, ms = 0;
  const char* p = texto.c_str();
  const char* fim = p + texto.size();
  auto numero = [&](int& v, int digitos) {
    auto r = std::from_chars(p, std::min(p + digitos, fim), v);
    if (r.ec != std::errc() || r.ptr != p + digitos) return false;
    p = r.ptr;
    return true;
  };
  auto sep = [&](char c) {
    if (p == fim || *p != c) return false;
    ++p;
    return true;
  };
  if (!numero(ano, 4) || !sep('-') || !numero(mes, 2) || !sep('-') || !numero(dia, 2))
    return false;
  if (p != fim) {
    if (!sep('T') || !numero(hora, 2) || !sep(':') || !numero(minuto, 2) || !sep(':') ||
        !numero(segundo, 2))
      return false;
    if (p != fim && *p == '.') {
      ++p;
      int casas = 0, fracao = 0;
      while (p != fim && *p >= '0' && *p <= '9') {
        if (casas < 3) fracao = fracao * 10 + (*p - '0'), ++casas;
        ++p;
      }
      while (casas < 3) fracao *= 10, ++casas;
      ms = fracao;
    }
  }
  if (mes < 1 || mes > 12 || dia < 1 || dia > 31 || hora > 23 || minuto > 59 || segundo > 59)
    return false;
  try {
    d.Valor = rtl::EncodeDateTime(ano, mes, dia, hora, minuto, segundo, ms);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

namespace detalhe {

pugi::xml_node Filho(pugi::xml_node no, const char* nome) {
  for (pugi::xml_node c = no.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element && xml::LocalNameOf(c.name()) == nome) return c;
  return {};
}

bool Nulo(pugi::xml_node e) {
  for (pugi::xml_attribute a : e.attributes())
    if (xml::LocalNameOf(a.name()) == "nil") return std::string(a.value()) == "true";
  return false;
}

std::string TextoNo(pugi::xml_node e) {
  return e.text().get();
}

std::string XmlInterno(pugi::xml_node e) {
  std::ostringstream texto;
  for (pugi::xml_node c = e.first_child(); c; c = c.next_sibling())
    c.print(texto, "", pugi::format_raw);
  return texto.str();
}

void AnexaXml(pugi::xml_node e, const std::string& xml) {
  if (xml.empty()) return;
  if (e.append_buffer(xml.data(), xml.size()).status != pugi::status_ok)
    throw rtl::Exception("XML inválido em " + std::string(e.name()));
}

long long Inteiro(pugi::xml_node e) {
  const std::string t = rtl::Trim(TextoNo(e));
  long long v = 0;
  if (t.empty()) return 0;
  auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size())
    throw rtl::Exception("Número inválido em " + std::string(xml::LocalNameOf(e.name())) + ": " +
                         t);
  return v;
}

double Decimal(pugi::xml_node e) {
  const std::string t = rtl::Trim(TextoNo(e));
  double v = 0;
  if (t.empty()) return 0;
  auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size())
    throw rtl::Exception("Decimal inválido em " + std::string(xml::LocalNameOf(e.name())) + ": " +
                         t);
  return v;
}

}  // namespace detalhe

TAjustesSivira& TAjustesSivira::Atual() {
  auto ambiente = [](const char* nome, const char* padrao) {
    const char* v = std::getenv(nome);
    return std::string(v && *v ? v : padrao);
  };
  static TAjustesSivira a{
      ambiente("ZELTA_SIVIRA_URL", "http://localhost/sivirafull/Service.asmx"),
      ambiente("ZELTA_SIVIRA_NAMESPACE", "http://localhost/sivirafull/Service.asmx")};
  return a;
}

namespace {

constexpr const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";

class Proxy : public SiviraFullWebServiceSoap {
 public:
  explicit Proxy(std::string endereco) : endereco_(std::move(endereco)) {}

  sgrAdicionarProgramacaoResult sgrImportarProgramacao(const std::string& Login,
                                                       const std::string& Senha,
                                                       const std::string& CNPJUnidade,
                                                       int IdUnidade,
                                                       const programacao& p) override {
    return ChamaRegistro<sgrAdicionarProgramacaoResult>("sgrImportarProgramacao", [&](auto& w) {
      w("Login", Login), w("Senha", Senha), w("CNPJUnidade", CNPJUnidade),
          w("IdUnidade", IdUnidade), w("programacao", p);
    });
  }
  sgrAdicionarProgramacaoResult sgrAdicionarProgramacao(const std::string& Login,
                                                        const std::string& Senha,
                                                        const std::string& CNPJUnidade,
                                                        int IdUnidade,
                                                        const programacao& p) override {
    return ChamaRegistro<sgrAdicionarProgramacaoResult>("sgrAdicionarProgramacao", [&](auto& w) {
      w("Login", Login), w("Senha", Senha), w("CNPJUnidade", CNPJUnidade),
          w("IdUnidade", IdUnidade), w("programacao", p);
    });
  }
  sgrCancelaProgramacaoResult2 sgrCancelaProgramacao(
      const std::string& Login, const std::string& Senha, const std::string& CNPJUnidade,
      int IdUnidade, const std::string& cdProgramacao, const std::string& cdMotivoCancelaProg,
      const std::string& dsDetalhamentoCancela, const std::string& dsEmail) override {
    return ChamaRegistro<sgrCancelaProgramacaoResult2>("sgrCancelaProgramacao", [&](auto& w) {
      w("Login", Login), w("Senha", Senha), w("CNPJUnidade", CNPJUnidade),
          w("IdUnidade", IdUnidade), w("cdProgramacao", cdProgramacao),
          w("cdMotivoCancelaProg", cdMotivoCancelaProg),
          w("dsDetalhamentoCancela", dsDetalhamentoCancela), w("dsEmail", dsEmail);
    });
  }
  sgrEditarProgramacaoResult sgrEditarProgramacao(const std::string& Login,
                                                  const std::string& Senha,
                                                  const std::string& CNPJUnidade, int IdUnidade,
                                                  const programacao& p) override {
    return ChamaRegistro<sgrEditarProgramacaoResult>("sgrEditarProgramacao", [&](auto& w) {
      w("Login", Login), w("Senha", Senha), w("CNPJUnidade", CNPJUnidade),
          w("IdUnidade", IdUnidade), w("programacao", p);
    });
  }
  sgrRetornaReservasClienteResult2 sgrRetornaReservasCliente(const std::string& Login,
                                                             const std::string& Senha,
                                                             const std::string& CNPJUnidade,
                                                             int IdUnidade,
                                                             const TDataHora& dtInicial,
                                                             const TDataHora& dtFinal) override {
    return ChamaRegistro<sgrRetornaReservasClienteResult2>("sgrRetornaReservasCliente", [&](auto& w) {
      w("Login", Login), w("Senha", Senha), w("CNPJUnidade", CNPJUnidade),
          w("IdUnidade", IdUnidade), w("dtInicial", dtInicial), w("dtFinal", dtFinal);
    });
  }
  Retorno2 Autenticar(const std::string& Login, const std::string& Senha) override {
    return ChamaRetorno("Autenticar", [&](auto& w) { w("Login", Login), w("Senha", Senha); });
  }
  Retorno2 ImportarViagem(const std::string& Login, const std::string& Senha,
                          const Viagem& viagem) override {
    return ChamaRetorno("ImportarViagem",
                   [&](auto& w) { w("Login", Login), w("Senha", Senha), w("Viagem", viagem); });
  }
  Retorno2 ImportarVendedor(const std::string& Login, const std::string& Senha,
                            const Pessoa& p) override {
    return ChamaRetorno("ImportarVendedor",
                   [&](auto& w) { w("Login", Login), w("Senha", Senha), w("Vendedor", p); });
  }
  Retorno2 ImportarGerente(const std::string& Login, const std::string& Senha,
                           const Pessoa& p) override {
    return ChamaRetorno("ImportarGerente",
                   [&](auto& w) { w("Login", Login), w("Senha", Senha), w("Gerente", p); });
  }
  Retorno2 ImportarSupervisor(const std::string& Login, const std::string& Senha,
                              const Pessoa& p) override {
    return ChamaRetorno("ImportarSupervisor",
                   [&](auto& w) { w("Login", Login), w("Senha", Senha), w("Supervisor", p); });
  }
  Retorno2 ImportarPromotor(const std::string& Login, const std::string& Senha,
                            const Pessoa& p) override {
    return ChamaRetorno("ImportarPromotor",
                   [&](auto& w) { w("Login", Login), w("Senha", Senha), w("Promotor", p); });
  }
  Retorno2 ImportarMotorista(const std::string& Login, const std::string& Senha,
                             const Motorista& m) override {
    return ChamaRetorno("ImportarMotorista",
                   [&](auto& w) { w("Login", Login), w("Senha", Senha), w("Motorista", m); });
  }
  void GravarLog(const std::string& Login, const std::string& Senha, const std::string& Texto,
                 const std::string& Arquivo) override {
    Chama("GravarLog", [&](auto& w) {
      w("Login", Login), w("Senha", Senha), w("Texto", Texto), w("Arquivo", Arquivo);
    });
  }
  Retorno2 ImportarCliente(const std::string& Login, const std::string& Senha,
                           const Cliente& c) override {
    return ChamaRetorno("ImportarCliente",
                   [&](auto& w) { w("Login", Login), w("Senha", Senha), w("Cliente", c); });
  }
  Retorno2 ImportarTransportadora(const std::string& Login, const std::string& Senha,
                                  const Transportadora& t) override {
    return ChamaRetorno("ImportarTransportadora", [&](auto& w) {
      w("Login", Login), w("Senha", Senha), w("Transportadora", t);
    });
  }
  Retorno2 ImportarProduto(const std::string& Login, const std::string& Senha,
                           const Produto& p) override {
    return ChamaRetorno("ImportarProduto",
                   [&](auto& w) { w("Login", Login), w("Senha", Senha), w("Produto", p); });
  }
  ArrayOfRetornoDevolucao2 RetornarViagemDevolucao(const std::string& Login,
                                                   const std::string& Senha,
                                                   const std::string& CNPJEmissor,
                                                   bool viagemFechadas, bool viagensCanceladas,
                                                   int periodoHoras) override {
    return ChamaRegistro<ArrayOfRetornoDevolucao2>("RetornarViagemDevolucao", [&](auto& w) {
      w("Login", Login), w("Senha", Senha), w("CNPJEmissor", CNPJEmissor),
          w("viagemFechadas", viagemFechadas), w("viagensCanceladas", viagensCanceladas),
          w("periodoHoras", periodoHoras);
    });
  }
  Retorno2 CancelarViagem(const std::string& Login, const std::string& Senha, int IdViagem,
                          const std::string& Identificador, const std::string& Cnpj,
                          const std::string& Anomalia) override {
    return ChamaRetorno("CancelarViagem", [&](auto& w) {
      w("Login", Login), w("Senha", Senha), w("IdViagem", IdViagem),
          w("Identificador", Identificador), w("Cnpj", Cnpj), w("Anomalia", Anomalia);
    });
  }
  ArrayOfIndicadores ConsultaIndicadores(const std::string& Login, const std::string& Senha,
                                         int IdUnidade, const std::string& TipoRetorno,
                                         const std::string& CNPJTransportadora,
                                         const TDataHora& InicioPeriodo,
                                         const TDataHora& FimPeriodo) override {
    return ChamaRegistro<ArrayOfIndicadores>("ConsultaIndicadores", [&](auto& w) {
      w("Login", Login), w("Senha", Senha), w("IdUnidade", IdUnidade),
          w("TipoRetorno", TipoRetorno), w("CNPJTransportadora", CNPJTransportadora),
          w("InicioPeriodo", InicioPeriodo), w("FimPeriodo", FimPeriodo);
    });
  }
  Retorno2 ImportarRoteiroViagem(const std::string& Login, const std::string& Senha,
                                 const RoteiroViagem& r) override {
    return ChamaRetorno("ImportarRoteiroViagem",
                   [&](auto& w) { w("Login", Login), w("Senha", Senha), w("Roteiro", r); });
  }
  ArrayOfAnomalia2 RetornarAnomalias(const std::string& Login, const std::string& Senha,
                                     const std::string& CNPJEmissor, bool viagemFechadas,
                                     bool viagensCanceladas, int periodoHoras) override {
    return ChamaRegistro<ArrayOfAnomalia2>("RetornarAnomalias", [&](auto& w) {
      w("Login", Login), w("Senha", Senha), w("CNPJEmissor", CNPJEmissor),
          w("viagemFechadas", viagemFechadas), w("viagensCanceladas", viagensCanceladas),
          w("periodoHoras", periodoHoras);
    });
  }
  ArrayOfNotaEntregue2 RetornarNFsEntregues(const std::string& Login, const std::string& Senha,
                                            const std::string& CNPJEmissor, bool viagemFechadas,
                                            int periodoHoras) override {
    return ChamaRegistro<ArrayOfNotaEntregue2>("RetornarNFsEntregues", [&](auto& w) {
      w("Login", Login), w("Senha", Senha), w("CNPJEmissor", CNPJEmissor),
          w("viagemFechadas", viagemFechadas), w("periodoHoras", periodoHoras);
    });
  }
  StatusVeiculo2 RetornarStatusVeiculo(const std::string& Login, const std::string& Senha,
                                       const std::string& Placa) override {
    return ChamaRegistro<StatusVeiculo2>("RetornarStatusVeiculo", [&](auto& w) {
      w("Login", Login), w("Senha", Senha), w("Placa", Placa);
    });
  }
  StatusVeiculo2 ConsultarPlacaDisponivel(const std::string& Login, const std::string& Senha,
                                          const std::string& Placa) override {
    return ChamaRegistro<StatusVeiculo2>("ConsultarPlacaDisponivel", [&](auto& w) {
      w("Login", Login), w("Senha", Senha), w("Placa", Placa);
    });
  }
  Retorno2 ImportarViagemFaturada(const std::string& Login, const std::string& Senha,
                                  const Viagem& viagem) override {
    return ChamaRetorno("ImportarViagemFaturada",
                   [&](auto& w) { w("Login", Login), w("Senha", Senha), w("Viagem", viagem); });
  }
  Retorno2 ImportarViagemPlanejada(const std::string& Login, const std::string& Senha,
                                   const ViagemPlanejada& v) override {
    return ChamaRetorno("ImportarViagemPlanejada", [&](auto& w) {
      w("Login", Login), w("Senha", Senha), w("ViagemPlanejada", v);
    });
  }
  Retorno2 CancelarViagemPlanejada(const std::string& Login, const std::string& Senha,
                                   int IdViagem, const std::string& Identificador,
                                   const std::string& Anomalia) override {
    return ChamaRetorno("CancelarViagemPlanejada", [&](auto& w) {
      w("Login", Login), w("Senha", Senha), w("IdViagem", IdViagem),
          w("Identificador", Identificador), w("Anomalia", Anomalia);
    });
  }

 private:
  // Posts the operation with the parameters `argumentos` writes; the reply envelope.
  template <class F>
  std::string Chama(const std::string& operacao, F&& argumentos) {
    const TAjustesSivira& a = TAjustesSivira::Atual();
    pugi::xml_document corpo;
    pugi::xml_node op = corpo.append_child(operacao.c_str());
    op.append_attribute("xmlns").set_value(a.Namespace.c_str());
    op.append_attribute("xmlns:xsi").set_value(kXsi);
    const std::string semNome;
    detalhe::Escritor w{op, TFormaXml::Fio, semNome};
    argumentos(w);
    std::ostringstream texto;
    corpo.save(texto, "", pugi::format_raw | pugi::format_no_declaration);

    net::THttpRequest pedido;
    pedido.Url = endereco_;
    net::TSoapReply r =
        net::SoapCall(pedido, net::TSoapVersion::Soap11, a.Namespace + "/" + operacao,
                      net::BuildSoapEnvelope(net::TSoapVersion::Soap11, texto.str()));
    if (r.IsFault) throw net::ESoapFault(r.Fault);
    if (r.StatusCode < 200 || r.StatusCode >= 300)
      throw rtl::Exception("O serviço de monitoramento respondeu HTTP " +
                           std::to_string(r.StatusCode));
    return r.Envelope;
  }

  template <class F>
  Retorno2 ChamaRetorno(const std::string& operacao, F&& argumentos) {
    return LeRetornoViagem(Chama(operacao, argumentos), operacao);
  }

  template <class R, class F>
  R ChamaRegistro(const std::string& operacao, F&& argumentos) {
    const std::string envelope = Chama(operacao, argumentos);
    pugi::xml_document resposta;
    if (!resposta.load_string(net::SoapBodyXml(envelope).c_str()))
      throw rtl::Exception("Resposta do serviço de monitoramento ilegível");
    const std::string nome = operacao + "Result";
    pugi::xml_node resultado = resposta.find_node(
        [&](pugi::xml_node n) { return std::string(xml::LocalNameOf(n.name())) == nome; });
    if (!resultado)
      throw rtl::Exception("Resposta do serviço de monitoramento sem " + nome);
    R r{};
    detalhe::Leitor::Le(resultado, r);
    return r;
  }

  std::string endereco_;
};

}  // namespace

Retorno2 LeRetornoViagem(const std::string& envelope, const std::string& operacao) {
  pugi::xml_document resposta;
  if (!resposta.load_string(net::SoapBodyXml(envelope).c_str()))
    throw rtl::Exception("Resposta do serviço de monitoramento ilegível");
  pugi::xml_node resultado = resposta.find_node([&](pugi::xml_node n) {
    return std::string(xml::LocalNameOf(n.name())) == operacao + "Result";
  });
  if (!resultado)
    throw rtl::Exception("Resposta do serviço de monitoramento sem " + operacao + "Result");
  Retorno2 ret;
  try {
    LeRegistro(resultado, ret);
  } catch (const rtl::Exception&) {
    throw rtl::Exception("Id inválido na resposta do serviço de monitoramento: " +
                         detalhe::TextoNo(detalhe::Filho(resultado, "Id")));
  }
  return ret;
}

std::unique_ptr<SiviraFullWebServiceSoap> NewSiviraFullWebServiceProxy(bool useWsdl,
                                                                      const std::string& address) {
  std::string endereco = address;
  if (endereco.empty()) {
    endereco = TAjustesSivira::Atual().EnderecoPadrao;
    if (useWsdl) endereco += "?WSDL";
  }
  // The service's port answers at the address its description is read from.
  if (useWsdl) {
    const size_t p = rtl::UpperCase(endereco).rfind("?WSDL");
    if (p != std::string::npos) endereco.erase(p);
  }
  return std::make_unique<Proxy>(endereco);
}

}  // namespace sivira
