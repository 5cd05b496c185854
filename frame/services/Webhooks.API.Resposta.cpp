#include "frame/services/Webhooks.API.Resposta.h"

TRespostaHub LeRespostaHub(const std::string& corpo) {
  TRespostaHub r;
  r.texto = corpo;
  // Some hubs answer in Portuguese; the first such key is the message.
  const std::string de = "\"mensagem\"";
  if (size_t p = r.texto.find(de); p != std::string::npos)
    r.texto.replace(p, de.size(), "\"message\"");
  r.noPadrao =
      r.texto.find("status") != std::string::npos && r.texto.find("message") != std::string::npos;
  if (!r.noPadrao) return r;
  r.json = net::ParseJsonObject(r.texto);
  const bool temStatus = r.json && r.json->contains("status");
  r.aceita = temStatus && net::JsonScalarText((*r.json)["status"]) == "OK";
  r.recusada = temStatus && !r.aceita;
  if (r.recusada)
    r.motivo = r.json->contains("message") ? net::JsonScalarText((*r.json)["message"]) : r.texto;
  return r;
}
