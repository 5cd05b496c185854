#include "freight/RespostasMonitoramento.h"

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf.h"

namespace monitoramento {

namespace {

// 0 nothing yet, 1 found, 2 the search ends empty.
int BuscaMembro(const net::TJson& objeto, const std::string& nome, std::string& achado) {
  for (auto it = objeto.begin(); it != objeto.end(); ++it) {
    const net::TJson& v = it.value();
    if (v.is_object()) {
      if (int r = BuscaMembro(v, nome, achado)) return r;
    } else if (v.is_array()) {
      if (v.empty() || !v.front().is_object()) return 2;
      if (int r = BuscaMembro(v.front(), nome, achado)) return r;
    } else if (rtl::UpperCase(rtl::Trim(it.key())) == rtl::UpperCase(nome)) {
      std::string t = net::JsonScalarText(v);
      if (!t.empty()) {
        achado = std::move(t);
        return 1;
      }
    }
  }
  return 0;
}

std::string ComPonto(std::string texto) {
  if (const size_t p = texto.find(','); p != std::string::npos) texto[p] = '.';
  return texto;
}

}  // namespace

std::string CampoResposta(const std::string& json, const std::string& nome) {
  std::string ascii;
  for (size_t i = 0; i < json.size();) {
    const char32_t c = rtl::NextCodePoint(json, i);
    ascii += c < 0x80 ? static_cast<char>(c) : '?';
  }
  const auto objeto = net::ParseJsonObject(ascii);
  if (!objeto) return "";
  std::string achado;
  BuscaMembro(*objeto, nome, achado);
  return achado;
}

std::optional<std::string> TokenResposta(const std::string& corpo, const char* membro) {
  const auto objeto = net::ParseJsonObject(corpo);
  if (!objeto || !objeto->contains(membro)) return std::nullopt;
  return net::JsonScalarText((*objeto)[membro]);
}

bool RespostaPathFindLegivel(const std::string& corpo) {
  const auto lida = net::ParseJson(corpo);
  return !lida || lida->is_object();
}

std::optional<std::string> StatusPathFind(const std::string& corpo) {
  const auto objeto = net::ParseJsonObject(corpo);
  if (!objeto || !objeto->contains("status")) return std::nullopt;
  return net::JsonScalarText((*objeto)["status"]);
}

std::optional<std::string> CodigoTrafegus(const std::string& corpo) {
  const auto o = net::ParseJsonObject(corpo);
  if (!o || !o->contains("codigo")) return std::nullopt;
  return net::JsonScalarText((*o)["codigo"]);
}

std::string ErroTrafegus(const std::string& corpo) {
  const auto o = net::ParseJsonObject(corpo);
  return o && o->contains("error") ? net::JsonText((*o)["error"]) : "";
}

TViagemTrafegus LeViagemTrafegus(const std::string& corpo) {
  TViagemTrafegus v;
  const auto objeto = net::ParseJsonObject(corpo);
  if (!objeto) return v;
  v.legivel = true;
  if (objeto->contains("mensagem"))
    v.mensagens = net::JsonText((*objeto)["mensagem"]);
  else if (objeto->contains("error"))
    v.mensagens = net::JsonText((*objeto)["error"]);
  v.viagem = CampoResposta(corpo, "cod_viagem");
  return v;
}

const net::TJson* MembroRavex(const net::TJson& objeto, const std::string& nome) {
  if (!objeto.is_object()) return nullptr;
  for (auto it = objeto.begin(); it != objeto.end(); ++it)
    if (rtl::UpperCase(it.key()) == rtl::UpperCase(nome)) return &it.value();
  return nullptr;
}

net::TJson ListaRavex(const std::string& corpo) {
  const auto objeto = net::ParseJsonObject(corpo);
  if (!objeto) return net::TJson::array();
  const net::TJson* d = MembroRavex(*objeto, "data");
  return d && d->is_array() ? *d : net::TJson::array();
}

double NumeroRavex(const net::TJson& v) {
  if (v.is_number()) return v.get<double>();
  if (v.is_string()) {
    try {
      return std::stod(ComPonto(v.get<std::string>()));
    } catch (const std::exception&) {
    }
  }
  return 0;
}

TRotaRavex LeRotaRavex(const net::TJson& rota) {
  TRotaRavex r;
  if (const net::TJson* veiculo = MembroRavex(rota, "veiculo"))
    if (const net::TJson* p = MembroRavex(*veiculo, "Placa")) r.placa = net::JsonScalarText(*p);
  const net::TJson* metros = MembroRavex(rota, "distanciaAjustadaemMetros");
  r.km = metros ? NumeroRavex(*metros) / 1000 : 0;
  r.id = CampoResposta(net::JsonText(rota), "id");
  return r;
}

TItemRotaRavex LeItemRotaRavex(const net::TJson& item) {
  TItemRotaRavex i;
  const net::TJson* p = MembroRavex(item, "pedido");
  const net::TJson* numero = p ? MembroRavex(*p, "numero") : nullptr;
  const net::TJson* ordem = p ? MembroRavex(*p, "ordemCarregamento") : nullptr;
  i.pedido = numero ? net::JsonScalarText(*numero) : "";
  i.ordem = ordem && !ordem->is_null() ? NumeroRavex(*ordem) : 0;
  return i;
}

}  // namespace monitoramento
