#include "orders/items/RespostasCartao.h"

#include <cstdio>
#include <limits>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf.h"

namespace cartao {

namespace {

// 0 nothing yet, 1 found.
int BuscaPar(const net::TJson& objeto, const std::string& nome, std::string& achado) {
  for (auto it = objeto.begin(); it != objeto.end(); ++it) {
    if (rtl::UpperCase(rtl::Trim(it.key())) == rtl::UpperCase(nome)) {
      achado = net::JsonScalarText(it.value());
      return 1;
    }
    const net::TJson& v = it.value();
    if (v.is_object()) {
      if (BuscaPar(v, nome, achado)) return 1;
    } else if (v.is_array() && !v.empty() && v.front().is_object()) {
      if (BuscaPar(v.front(), nome, achado)) return 1;
    }
  }
  return 0;
}

[[noreturn]] void NaoData(const std::string& texto) {
  throw rtl::EConvertError("'" + texto + "' is not a valid ISO 8601 date");
}

}  // namespace

net::TJson LeRetorno(const std::string& json) {
  auto objeto = net::ParseJsonObject(json);
  if (!objeto) throw rtl::Exception("Retorno da API não é um objeto JSON.");
  return *objeto;
}

const net::TJson& Membro(const net::TJson& objeto, const char* nome) {
  if (!objeto.is_object() || !objeto.contains(nome))
    throw rtl::Exception(std::string("Campo \"") + nome + "\" não encontrado no retorno da API.");
  return objeto.at(nome);
}

std::string Texto(const net::TJson& objeto, const char* nome) {
  return net::JsonScalarText(Membro(objeto, nome));
}

std::string TextoOpcional(const net::TJson& objeto, const char* nome) {
  if (!objeto.is_object() || !objeto.contains(nome) || objeto.at(nome).is_null()) return "";
  return net::JsonScalarText(objeto.at(nome));
}

double NumeroDoTexto(const std::string& texto) {
  const std::string t = rtl::Trim(texto);
  const size_t inicio = !t.empty() && t[0] == '-' ? 1 : 0;
  // Digits only, and no more than a whole number holds: a longer text is no amount.
  bool valido = t.size() > inicio && t.size() - inicio <= 18;
  for (size_t i = inicio; valido && i < t.size(); ++i) valido = t[i] >= '0' && t[i] <= '9';
  if (!valido) throw rtl::EConvertError("'" + t + "' is not a valid integer value");
  return static_cast<double>(std::stoll(t));
}

rtl::TDateTime DeIso8601(const std::string& texto) {
  int a = 0, m = 0, d = 0, h = 0, n = 0, s = 0;
  int lidos = 0;
  if (std::sscanf(texto.c_str(), "%4d-%2d-%2d%n", &a, &m, &d, &lidos) != 3) NaoData(texto);
  size_t i = static_cast<size_t>(lidos);
  int z = 0;
  if (i < texto.size() && (texto[i] == 'T' || texto[i] == ' ')) {
    int usados = 0;
    if (std::sscanf(texto.c_str() + i + 1, "%2d:%2d:%2d%n", &h, &n, &s, &usados) != 3)
      NaoData(texto);
    i += 1 + static_cast<size_t>(usados);
    if (i < texto.size() && texto[i] == '.') {
      ++i;
      int digitos = 0;
      int fracao = 0;
      while (i < texto.size() && texto[i] >= '0' && texto[i] <= '9') {
        if (digitos++ < 3) fracao = fracao * 10 + (texto[i] - '0');
        ++i;
      }
      for (; digitos < 3; ++digitos) fracao *= 10;
      z = fracao;
    }
  }
  if (m < 1 || m > 12 || d < 1 || d > 31 || h < 0 || h > 23 || n < 0 || n > 59 || s < 0 || s > 59 ||
      a < 1)
    NaoData(texto);
  rtl::TDateTime valor = rtl::EncodeDateTime(a, m, d, h, n, s, z);
  if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) {
    int oh = 0, om = 0;
    if (std::sscanf(texto.c_str() + i + 1, "%2d:%2d", &oh, &om) < 1) NaoData(texto);
    const double deslocamento = (oh * 60.0 + om) / 1440.0;
    valor = texto[i] == '+' ? valor - deslocamento : valor + deslocamento;
  }
  return valor;
}

std::string CampoResposta(const std::string& json, const std::string& value) {
  // The service's replies are read as 7-bit text, every other character a "?".
  std::string ascii;
  for (size_t i = 0; i < json.size();) {
    const char32_t c = rtl::NextCodePoint(json, i);
    ascii += c < 0x80 ? static_cast<char>(c) : '?';
  }
  const auto objeto = net::ParseJsonObject(ascii);
  if (!objeto) return "";
  std::string achado;
  BuscaPar(*objeto, rtl::Trim(value), achado);
  return achado;
}

int CodigoStatusPagamento(const std::string& status) {
  static const struct {
    const char* palavra;
    int codigo;
  } kPalavras[] = {{"PENDENTE", 1},       {"PENDING", 1},      {"PAGO", 2},       {"PAID", 2},
                   {"NEGADO", 3},         {"DENIED", 3},       {"EXPIRADO", 4},   {"EXPIRED", 4},
                   {"CANCELADO", 5},      {"CANCELED", 5},     {"ANULADO", 5},    {"VOIDED", 5},
                   {"NÃO FINALIZADO", 6}, {"NOT FINISHED", 6}, {"AUTORIZADO", 7}, {"AUTHORIZED", 7},
                   {"CHARGEBACK", 8}};
  const std::string palavra = rtl::AnsiUpperCase(rtl::Trim(status));
  for (const auto& p : kPalavras)
    if (palavra == p.palavra) return p.codigo;
  return 0;
}

TToken LeToken(const std::string& json) {
  const net::TJson j = LeRetorno(json);
  TToken t;
  t.token = Texto(j, "access_token");
  t.segundos = NumeroDoTexto(Texto(j, "expires_in"));
  TextoOpcional(j, "token_type");
  return t;
}

TLink LeLink(const std::string& json) {
  const net::TJson j = LeRetorno(json);
  TLink l;
  l.id = Texto(j, "id");
  l.url = Texto(j, "shortUrl");
  l.valor = NumeroDoTexto(Texto(j, "price")) / 100.0;
  const std::string expira = TextoOpcional(j, "expirationDate");
  if (!expira.empty()) l.vigencia = DeIso8601(expira);
  return l;
}

std::optional<TPagamento> LePagamentos(const std::string& json) {
  const net::TJson j = LeRetorno(json);
  const net::TJson& pedidos = Membro(j, "orders");
  if (!pedidos.is_array() || pedidos.empty()) return std::nullopt;
  TextoOpcional(j, "productId");
  const net::TJson& pedido = pedidos.front();
  TPagamento p;
  p.orderNumber = Texto(pedido, "orderNumber");
  const net::TJson& pagamento = Membro(pedido, "payment");
  p.evento = DeIso8601(Texto(pagamento, "createdDate"));
  p.codigo = CodigoStatusPagamento(Texto(pagamento, "status"));
  p.valor = NumeroDoTexto(Texto(pagamento, "price")) / 100.0;
  return p;
}

TPedido LePedido(const std::string& json) {
  const net::TJson j = LeRetorno(json);
  const net::TJson& itens = Membro(Membro(j, "cart"), "items");
  if (!itens.is_array() || itens.empty())
    throw rtl::EConvertError("'' is not a valid integer value");
  const net::TJson& item = itens.front();
  const std::string unitario = item.is_object() && item.contains("unitPrice")
                                   ? net::JsonScalarText(item.at("unitPrice"))
                                   : "0";
  TPedido p;
  p.valor = NumeroDoTexto(unitario) / 100.0;
  const net::TJson& pagamento = Membro(j, "payment");
  p.evento = DeIso8601(Texto(pagamento, "createdDate"));
  p.concluido = DeIso8601(Texto(pagamento, "finishedDate"));
  p.codigo = CodigoStatusPagamento(Texto(pagamento, "status"));
  p.autorizacao = TextoOpcional(pagamento, "authorizationCode");
  p.bandeira = TextoOpcional(pagamento, "brand");
  return p;
}

int LeStatusTransacao(const std::string& json) {
  const net::TJson j = LeRetorno(json);
  const double status = NumeroDoTexto(Texto(j, "status"));
  // A status the service does not define is no outcome: the transaction stays as recorded.
  if (status < 1 || status > 8)
    throw rtl::Exception("Status de transação desconhecido retornado pela Cielo: " +
                         rtl::IntToStr(static_cast<std::int64_t>(status)));
  return static_cast<int>(status);
}

}  // namespace cartao
