#include "finance/slips/RespostasPlugBoleto.h"

#include "finance/slips/FMXUtils.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace plugboleto {

net::TJson Le(const std::string& corpo) {
  auto j = net::ParseJson(corpo);
  if (!j) throw rtl::Exception("O serviço de boletos devolveu uma resposta ilegível.");
  return *j;
}

const net::TJson& Dados(const net::TJson& j) {
  static const net::TJson vazio = net::TJson::array();
  if (!j.is_object()) return vazio;
  auto it = j.find("_dados");
  return it == j.end() ? vazio : *it;
}

std::string Membro(const net::TJson& j, const char* nome) {
  if (!j.is_object()) return "";
  auto it = j.find(nome);
  if (it == j.end() || it->is_null()) return "";
  return net::JsonScalarText(*it);
}

// A member named "situacao" anywhere in the answer says "FALHA".
bool SituacaoFalha(const net::TJson& j) {
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (rtl::UpperCase(it.key()) == "SITUACAO" && it->is_string() &&
          rtl::UpperCase(rtl::Trim(it->get<std::string>())) == "FALHA")
        return true;
      if (SituacaoFalha(*it)) return true;
    }
  } else if (j.is_array()) {
    for (const net::TJson& e : j)
      if (SituacaoFalha(e)) return true;
  }
  return false;
}

}  // namespace plugboleto

std::string LeIdIntegracao(const net::TJson& resposta) {
  const net::TJson& d = plugboleto::Dados(resposta);
  if (!d.is_object()) return "";
  auto s = d.find("_sucesso");
  if (s == d.end() || !s->is_array() || s->empty()) return "";
  return plugboleto::Membro((*s)[0], "idintegracao");
}

std::string LeErroInclusao(const net::TJson& resposta) {
  const net::TJson& d = plugboleto::Dados(resposta);
  std::string t;
  if (d.is_object()) {
    auto f = d.find("_falha");
    if (f != d.end() && f->is_array() && !f->empty() && (*f)[0].is_object()) {
      auto e = (*f)[0].find("_erro");
      if (e != (*f)[0].end() && e->is_object()) {
        auto erros = e->find("erros");
        if (erros != e->end()) t = net::JsonText(*erros);
      }
    }
  }
  std::string r;
  for (char c : TFMXUtils::ReplaceHexToString(t))
    if (c != '{' && c != '}') r += c;
  return r;
}

std::string LeProtocoloImpressao(const net::TJson& resposta) {
  const net::TJson& d = plugboleto::Dados(resposta);
  return plugboleto::Membro(d, "protocolo");
}

bool SituacaoImprimivel(const std::string& situacao) {
  const std::string s = rtl::UpperCase(rtl::Trim(situacao));
  return s != "FALHA" && s != "REJEITADO";
}
