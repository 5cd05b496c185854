#pragma once
// The hub's reply to a webhook call, read apart from the exchange: it is outside text, and
// whatever it holds must come out as one of these readings.
#include <optional>
#include <string>

#include "platform/net/Json.h"

struct TRespostaHub {
  std::string texto;               // the reply, with "mensagem" read as "message"
  bool noPadrao = false;           // it names both "status" and "message"
  std::optional<net::TJson> json;  // the reply, when it is a JSON object
  bool aceita = false;             // its status is "OK"
  bool recusada = false;           // it has a status other than "OK"
  std::string motivo;              // of a refusal: its message, or the whole reply
};

TRespostaHub LeRespostaHub(const std::string& corpo);
