// The parsers of the tax authority's answers and the small text routines the in-process
// windows use on them; kept apart from the chooser so they can be exercised alone.
#include <algorithm>

#include "edoc/manager/U_ControleTipoDocumento.h"
#include "platform/xml/XmlDom.h"

namespace {

// The element's text: every text below it, in document order.
std::string TextoDe(xml::Node n) {
  std::string texto;
  for (xml::Node c = n.FirstChild(); c; c = c.NextSibling()) {
    if (c.IsTextLike())
      texto += c.Value();
    else if (c.IsElement())
      texto += TextoDe(c);
  }
  return texto;
}

std::string Convertida(xml::Node n) {
  std::string convertida;
  ConverteDataHoraSefaz(TextoDe(n), convertida);
  return convertida;
}

xml::Node PrimeiroFilho(xml::Node n) {
  for (xml::Node c = n.FirstChild(); c; c = c.NextSibling())
    if (c.IsElement()) return c;
  return {};
}

template <class F>
void ParaCadaFilho(xml::Node n, F&& f) {
  for (xml::Node c = n.FirstChild(); c; c = c.NextSibling())
    if (c.IsElement()) f(c, c.Name());
}

// The common frame: the root's children in order, then the whole answer kept in XML.
template <class F>
void LeResposta(const std::string& texto, TRetornoManager& retorno, F&& porFilho) {
  xml::Document doc;
  doc.LoadFromString(texto);
  const xml::Node raiz = doc.DocumentElement();
  if (!raiz) return;
  TRetornoManager r = retorno;
  ParaCadaFilho(raiz,
                [&](xml::Node filho, std::string_view nome) { porFilho(raiz, filho, nome, r); });
  r.XML.Clear();
  r.XML.SetText(texto);
  retorno = std::move(r);
}

// Within infProt of a protocol: key, protocol number and authorisation date.
void LeInfProt(xml::Node prot, std::string_view nomeChave, TRetornoManager& r) {
  ParaCadaFilho(PrimeiroFilho(prot), [&](xml::Node c, std::string_view nome) {
    if (nome == nomeChave)
      r.chaveAcesso = TextoDe(c);
    else if (nome == "nProt")
      r.protocolo = TextoDe(c);
    else if (nome == "dhRecbto")
      r.dataAutorizacao = Convertida(c);
  });
}

// A cancellation (or closing) event registered: key, protocol and date.
void LeEventoRegistrado(xml::Node infEvento, std::string_view nomeChave, std::string& protocolo,
                        std::string& data, TRetornoManager& r) {
  ParaCadaFilho(infEvento, [&](xml::Node c, std::string_view nome) {
    if (nome == nomeChave)
      r.chaveAcesso = TextoDe(c);
    else if (nome == "nProt")
      protocolo = TextoDe(c);
    else if (nome == "dhRegEvento")
      data = Convertida(c);
  });
}

std::string TipoEvento(xml::Node infEvento) {
  std::string tipo;
  ParaCadaFilho(infEvento, [&](xml::Node c, std::string_view nome) {
    if (nome == "tpEvento") tipo = TextoDe(c);
  });
  return tipo;
}

}  // namespace

void LerRetornoStatusServico(const std::string& xml, TRetornoManager& retorno) {
  LeResposta(xml, retorno, [](xml::Node, xml::Node c, std::string_view nome, TRetornoManager& r) {
    if (nome == "cStat")
      r.situacao = TextoDe(c);
    else if (nome == "xMotivo")
      r.descricaoRetorno = TextoDe(c);
  });
}

void LerRetornoRecibo(const std::string& xml, TRetornoManager& retorno) {
  LeResposta(xml, retorno, [](xml::Node, xml::Node c, std::string_view nome, TRetornoManager& r) {
    if (nome == "cStat") {
      r.situacao = TextoDe(c);
    } else if (nome == "xMotivo") {
      r.descricaoSituacao = TextoDe(c);
    } else if (nome == "infRec") {
      bool lido = false;
      ParaCadaFilho(c, [&](xml::Node n, std::string_view nomeFilho) {
        if (!lido && nomeFilho == "nRec") {
          r.recibo = TextoDe(n);
          lido = true;
        }
      });
    } else if (nome == "protMDFe") {
      LeInfProt(c, "chMDFe", r);
    } else if (nome == "protCTe") {
      LeInfProt(c, "chCTe", r);
    }
  });
}

void LerRetornoEventoCTe(const std::string& xml, TRetornoManager& retorno) {
  LeResposta(xml, retorno,
             [](xml::Node raiz, xml::Node c, std::string_view nome, TRetornoManager& r) {
               auto leInf = [&r](xml::Node inf, bool doRaiz) {
                 ParaCadaFilho(inf, [&](xml::Node n, std::string_view campo) {
                   if (doRaiz && campo == "chCTe")
                     r.chaveAcesso = TextoDe(n);
                   else if (campo == "nProt")
                     r.protocolo = TextoDe(n);
                   else if (campo == "dhRegEvento")
                     r.dataAutorizacao = Convertida(n);
                   else if (campo == "cStat")
                     r.situacao = TextoDe(n);
                   else if (campo == "xMotivo")
                     (doRaiz ? r.descricaoSituacao : r.descricaoRetorno) = TextoDe(n);
                 });
               };
               if (raiz.Name() == "retEventoCTe" && nome == "infEvento") {
                 leInf(c, true);
               } else if (nome == "retEnvEvento") {
                 ParaCadaFilho(c, [&](xml::Node ret, std::string_view n1) {
                   if (n1 != "retEvento") return;
                   ParaCadaFilho(ret, [&](xml::Node inf, std::string_view n2) {
                     if (n2 == "infEvento") leInf(inf, false);
                   });
                 });
               }
             });
}

void LerRetornoSefaz(const std::string& xml, TRetornoManager& retorno) {
  LeResposta(xml, retorno, [](xml::Node, xml::Node c, std::string_view nome, TRetornoManager& r) {
    // Cancellation events of one kind: each answer's first child, when it is a cancellation.
    auto cancelamentos = [&r](xml::Node proc, std::string_view nomeRet, std::string_view chave) {
      ParaCadaFilho(proc, [&](xml::Node ret, std::string_view n) {
        if (n != nomeRet) return;
        const xml::Node inf = PrimeiroFilho(ret);
        if (TipoEvento(inf) == "110111")
          LeEventoRegistrado(inf, chave, r.protocoloCancelamento, r.dataCancelamento, r);
      });
    };
    if (nome == "cStat") {
      r.situacao = TextoDe(c);
    } else if (nome == "xMotivo") {
      r.descricaoSituacao = TextoDe(c);
    } else if (nome == "protNFe") {
      LeInfProt(c, "chNFe", r);
    } else if (nome == "protMDFe") {
      LeInfProt(c, "chMDFe", r);
    } else if (nome == "protCTe") {
      LeInfProt(c, "chCTe", r);
    } else if (nome == "retCancNFe") {
      ParaCadaFilho(PrimeiroFilho(c), [&](xml::Node n, std::string_view campo) {
        if (campo == "chNFe")
          r.chaveAcesso = TextoDe(n);
        else if (campo == "nProt")
          r.protocoloCancelamento = TextoDe(n);
        else if (campo == "dhRecbto")
          r.dataCancelamento = Convertida(n);
      });
    } else if (nome == "retEvento") {
      // An event's answer: the lot's status above it says only that the lot was processed.
      ParaCadaFilho(PrimeiroFilho(c), [&](xml::Node n, std::string_view campo) {
        if (campo == "cStat")
          r.situacao = TextoDe(n);
        else if (campo == "xMotivo")
          r.descricaoSituacao = TextoDe(n);
      });
    } else if (nome == "procEventoNFe") {
      cancelamentos(c, "retEvento", "chNFe");
    } else if (nome == "procEventoCTe") {
      cancelamentos(c, "retEventoCTe", "chCTe");
    } else if (nome == "procEventoMDFe") {
      ParaCadaFilho(c, [&](xml::Node ret, std::string_view n) {
        if (n != "retEventoMDFe") return;
        const xml::Node inf = PrimeiroFilho(ret);
        const std::string tipo = TipoEvento(inf);
        if (tipo == "110111")
          LeEventoRegistrado(inf, "chMDFe", r.protocoloCancelamento, r.dataCancelamento, r);
        else if (tipo == "110112")
          LeEventoRegistrado(inf, "chMDFe", r.protocoloEncerramento, r.dataEncerramento, r);
      });
    } else if (nome == "retEnvEvento") {
      ParaCadaFilho(c, [&](xml::Node ret, std::string_view n) {
        if (n != "retEvento") return;
        ParaCadaFilho(PrimeiroFilho(ret), [&](xml::Node f, std::string_view campo) {
          if (campo == "cStat")
            r.situacao = TextoDe(f);
          else if (campo == "xMotivo")
            r.descricaoSituacao = TextoDe(f);
          else if (campo == "chNFe")
            r.chaveAcesso = TextoDe(f);
          else if (campo == "nProt")
            r.protocoloCancelamento = TextoDe(f);
          else if (campo == "dhRegEvento")
            r.dataCancelamento = Convertida(f);
        });
      });
    }
  });
}

void LerRetornoReciboNFe(const std::string& xml, int quantidadeDocumentos,
                         TRetornoRecibo& retorno) {
  xml::Document doc;
  doc.LoadFromString(xml);
  const xml::Node raiz = doc.DocumentElement();
  if (!raiz) return;
  TRetornoRecibo r = retorno;
  r.protNFe.assign(static_cast<size_t>(std::max(quantidadeDocumentos, 0)), TRetornoManager{});
  size_t proximo = 0;
  ParaCadaFilho(raiz, [&](xml::Node c, std::string_view nome) {
    if (nome == "nRec") {
      r.nRec = TextoDe(c);
    } else if (nome == "cStat") {
      r.cStat = TextoDe(c);
    } else if (nome == "dhRecbto") {
      r.dhRecbto = Convertida(c);
    } else if (nome == "xMotivo") {
      r.xMotivo = TextoDe(c);
    } else if (nome == "protNFe") {
      if (proximo >= r.protNFe.size()) return;
      TRetornoManager& e = r.protNFe[proximo++];
      ParaCadaFilho(PrimeiroFilho(c), [&](xml::Node n, std::string_view campo) {
        if (campo == "chNFe")
          e.chaveAcesso = TextoDe(n);
        else if (campo == "cStat")
          e.situacao = TextoDe(n);
        else if (campo == "nProt")
          e.protocolo = TextoDe(n);
        else if (campo == "dhRecbto")
          e.dataAutorizacao = Convertida(n);
        else if (campo == "xMotivo")
          e.descricaoSituacao = TextoDe(n);
      });
      e.XML.SetText(xml);
    }
  });
  retorno = std::move(r);
}

void LerRetornoEvento(const std::string& xml, TRetornoManager& retorno) {
  // The NF-e answer comes wrapped by the kit; the bare retEnvEvento of the published schema
  // is read the same way.
  LeResposta(xml, retorno,
             [](xml::Node raiz, xml::Node c, std::string_view nome, TRetornoManager& r) {
               auto leRetEvento = [&r](xml::Node ret) {
                 ParaCadaFilho(PrimeiroFilho(ret), [&](xml::Node f, std::string_view campo) {
                   if (campo == "chNFe")
                     r.chaveAcesso = TextoDe(f);
                   else if (campo == "cStat")
                     r.codigoRetorno = TextoDe(f);
                   else if (campo == "nProt")
                     r.protocoloCancelamento = TextoDe(f);
                   else if (campo == "dhRegEvento")
                     r.dataCancelamento = Convertida(f);
                   else if (campo == "xMotivo")
                     r.descricaoRetorno = TextoDe(f);
                   else if (campo == "xEvento")
                     r.descricaoRetorno += ". " + TextoDe(f);
                 });
               };
               if (nome == "retEnvEvento") {
                 ParaCadaFilho(c, [&](xml::Node ret, std::string_view n) {
                   if (n == "retEvento") leRetEvento(ret);
                 });
               } else if (nome == "retEvento" && raiz.Name() == "retEnvEvento") {
                 leRetEvento(c);
               } else if (nome == "infEvento") {
                 ParaCadaFilho(c, [&](xml::Node f, std::string_view campo) {
                   if (campo == "chCTe" || campo == "chMDFe")
                     r.chaveAcesso = TextoDe(f);
                   else if (campo == "nProt")
                     r.protocoloCancelamento = TextoDe(f);
                   else if (campo == "cStat")
                     r.codigoRetorno = TextoDe(f);
                   else if (campo == "dhRegEvento")
                     r.dataCancelamento = Convertida(f);
                   else if (campo == "xMotivo")
                     r.descricaoRetorno = TextoDe(f);
                 });
               }
             });
}

void LerRetornoInutilizacao(const std::string& xml, TRetornoManager& retorno) {
  LeResposta(xml, retorno, [](xml::Node, xml::Node c, std::string_view nome, TRetornoManager& r) {
    if (nome != "infInut") return;
    ParaCadaFilho(c, [&](xml::Node f, std::string_view campo) {
      if (campo == "cStat")
        r.codigoRetorno = TextoDe(f);
      else if (campo == "dhRecbto")
        r.dataAutorizacao = Convertida(f);
      else if (campo == "xMotivo")
        r.descricaoRetorno = TextoDe(f);
      else if (campo == "nProt")
        r.protocolo = TextoDe(f);
    });
  });
}

void LerRetornoConsultaDFe(const std::string& xml, TRetornoManager& retorno) {
  // The answer's own status is the document's state now; the authorisation protocol inside a
  // consultation of a cancelled NF-e still says 100, so it speaks only when the answer did not.
  bool situacaoPropria = false;
  LeResposta(xml, retorno, [&situacaoPropria](xml::Node, xml::Node c, std::string_view nome,
                                              TRetornoManager& r) {
    if (nome == "cStat" || nome == "cSitNFe") {
      r.situacao = TextoDe(c);
      situacaoPropria = true;
    } else if (nome == "xMotivo") {
      r.descricaoSituacao = TextoDe(c);
    } else if (nome == "protNFe" || nome == "resNFe") {
      const bool prot = nome == "protNFe" && !situacaoPropria;
      ParaCadaFilho(PrimeiroFilho(c), [&](xml::Node f, std::string_view campo) {
        if (prot && campo == "cStat")
          r.situacao = TextoDe(f);
        else if (prot && campo == "xMotivo")
          r.descricaoSituacao = TextoDe(f);
        else if (!prot && campo == "cSitNFe")
          r.situacao = TextoDe(f);
        else if (campo == "chNFe")
          r.chaveAcesso = TextoDe(f);
        else if (campo == "nProt")
          r.protocolo = TextoDe(f);
        else if (campo == "dhRecbto")
          r.dataAutorizacao = Convertida(f);
      });
    }
  });
}

void LerDocZipDistribuicao(const std::string& xml, std::string& docZip) {
  xml::Document doc;
  doc.LoadFromString(xml);
  std::string resultado;
  if (const xml::Node raiz = doc.DocumentElement()) {
    ParaCadaFilho(raiz, [&](xml::Node c, std::string_view nome) {
      if (nome != "loteDistDFeInt") return;
      ParaCadaFilho(c, [&](xml::Node d, std::string_view n) {
        if (n == "docZip") resultado = TextoDe(d);
      });
    });
  }
  docZip = resultado;
}

void RetornaSituacaoCStat(int cStat, std::string& situacao) {
  switch (cStat) {
    case 1:
    case 100:
    case 138:
      situacao = "A";
      break;
    case 3:
    case 101:
    case 135:
    case 151:
      situacao = "C";
      break;
    case 103:
    case 104:
    case 105:
    case 204:
    case 501:
      situacao = "P";
      break;
    case 110:
      situacao = "G";
      break;
    case 132:
      situacao = "E";
      break;
    case 656:
      situacao = "X";
      break;
    default:
      situacao = "D";
  }
}

void ConverteDataHoraSefaz(const std::string& dataHora, std::string& convertida) {
  std::string s = dataHora.substr(0, 19);
  for (char& ch : s)
    if (ch == 'T') ch = ' ';
  auto pedaco = [&s](size_t inicio, size_t tamanho) {
    return inicio < s.size() ? s.substr(inicio, tamanho) : std::string();
  };
  convertida = pedaco(8, 2) + "/" + pedaco(5, 2) + "/" + pedaco(0, 4) + " " + pedaco(11, 8);
}

void ExtraiTextoEntre(const std::string& texto, const std::string& inicio, const std::string& fim,
                      std::string& resultado) {
  resultado.clear();
  const size_t a = texto.find(inicio);
  if (a == std::string::npos) return;
  const size_t de = a + inicio.size() + 1;
  const size_t ate = texto.find(fim);
  if (ate == std::string::npos || ate <= de) return;
  resultado = texto.substr(de, ate - de);
}
