#include "host/servidores/FakeManagerEdoc.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

#include "host/servidores/ChaveAcesso.h"
#include "platform/edockit/ConverteTx2.h"
#include "platform/edockit/LeiauteCTe.h"
#include "platform/edockit/LeiauteMDFe.h"
#include "platform/net/Base64.h"
#include "platform/net/Http.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"

namespace testsupport {

namespace {

constexpr const char* kPrefixo = "/ManagerAPIWeb/";

std::vector<std::pair<std::string, std::string>> DecodificaFormulario(const std::string& corpo) {
  std::vector<std::pair<std::string, std::string>> campos;
  auto acrescenta = [&](const std::string& linha) {
    if (linha.empty()) return;
    const size_t igual = linha.find('=');
    campos.emplace_back(linha.substr(0, igual),
                        igual == std::string::npos ? "" : linha.substr(igual + 1));
  };
  if (corpo.find('=') == std::string::npos) {
    // One encoded text of CR LF lines.
    const std::string texto = net::UrlDecode(corpo);
    size_t inicio = 0;
    while (inicio < texto.size()) {
      size_t fim = texto.find("\r\n", inicio);
      if (fim == std::string::npos) fim = texto.size();
      acrescenta(texto.substr(inicio, fim - inicio));
      inicio = fim + 2;
    }
    return campos;
  }
  size_t inicio = 0;
  for (;;) {
    const size_t fim = corpo.find('&', inicio);
    std::string par = corpo.substr(inicio, fim == std::string::npos ? fim : fim - inicio);
    const size_t igual = par.find('=');
    if (igual != std::string::npos)
      par = par.substr(0, igual + 1) + net::UrlDecode(par.substr(igual + 1));
    acrescenta(par);
    if (fim == std::string::npos) break;
    inicio = fim + 1;
  }
  return campos;
}

// The taxpayer-registry query carries the user and password as basic authentication instead
// of the cookie: the same credentials the cookie names.
bool CredenciaisBasicas(const TPedidoManager& p, const std::string& cookie) {
  const std::string autorizacao = p.Cabecalho("Authorization");
  if (autorizacao.rfind("Basic ", 0) != 0) return false;
  auto valor = [&](const std::string& nome) {
    const size_t i = cookie.find("&" + nome + "=");
    if (i == std::string::npos) return std::string();
    const size_t fim = cookie.find_first_of("&;", i + nome.size() + 2);
    return cookie.substr(i + nome.size() + 2,
                         fim == std::string::npos ? fim : fim - i - nome.size() - 2);
  };
  return net::Base64Decode(autorizacao.substr(6)) == valor("usuario") + ":" + valor("senha");
}

// 14 digits, the last two the modulus-11 check digits of those before them (weights 2 to 9
// from the right, as an access key's).
bool CnpjValido(const std::string& cnpj) {
  if (cnpj.size() != 14 ||
      !std::all_of(cnpj.begin(), cnpj.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  return DigitoChaveAcesso(cnpj.substr(0, 12)) == cnpj[12] &&
         DigitoChaveAcesso(cnpj.substr(0, 13)) == cnpj[13];
}

}  // namespace

std::string TPedidoManager::Campo(const std::string& nome) const {
  for (const auto& [n, v] : Formulario)
    if (n == nome) return v;
  return "";
}

std::string TPedidoManager::Cabecalho(const std::string& nome) const {
  for (const auto& [n, v] : Cabecalhos)
    if (rtl::LowerCase(n) == rtl::LowerCase(nome)) return v;
  return "";
}

FakeManagerEdoc::FakeManagerEdoc(std::string delimitador, int porta)
    : delimitador_(std::move(delimitador)), http_(FakeHttpServer::TMode::Http, porta) {
  http_.SetHandler([this](const TRecordedRequest& r) { return Atende(r); });
}

void FakeManagerEdoc::EsperaCookie(std::string cookie) {
  std::lock_guard lock(mutex_);
  cookies_.clear();
  if (!cookie.empty()) cookies_.push_back(std::move(cookie));
}

void FakeManagerEdoc::EsperaGrupo(const std::vector<std::string>& cnpjs, const std::string& grupo,
                                  const std::string& usuario, const std::string& senha) {
  std::vector<std::string> cookies;
  for (const std::string& cnpj : cnpjs) {
    if (!CnpjValido(cnpj)) throw std::invalid_argument("CNPJ inválido: " + cnpj);
    cookies.push_back("ManagerAPIWeb=cnpj=" + cnpj + "&grupo=" + grupo + "&usuario=" + usuario +
                      "&senha=" + senha + ";");
  }
  std::lock_guard lock(mutex_);
  cookies_ = std::move(cookies);
}

void FakeManagerEdoc::ExigeCredenciaisBasicas(std::string usuario, std::string senha) {
  std::lock_guard lock(mutex_);
  credenciais_ = usuario.empty() ? std::string() : usuario + ":" + senha;
}

void FakeManagerEdoc::Responde(const std::string& caminho, std::string resposta) {
  RespondeCom(caminho, [resposta](const TPedidoManager&) { return resposta; });
}

void FakeManagerEdoc::RespondeEmSequencia(const std::string& caminho,
                                          std::vector<std::string> respostas) {
  auto fila = std::make_shared<std::vector<std::string>>(std::move(respostas));
  auto proxima = std::make_shared<size_t>(0);
  RespondeCom(caminho, [fila, proxima](const TPedidoManager&) {
    const size_t i = std::min(*proxima, fila->size() - 1);
    ++*proxima;
    return (*fila)[i];
  });
}

void FakeManagerEdoc::RespondeCom(const std::string& caminho, TResposta resposta) {
  std::lock_guard lock(mutex_);
  brutas_.erase(rtl::LowerCase(caminho));
  respostas_[rtl::LowerCase(caminho)] = std::move(resposta);
}

void FakeManagerEdoc::RespondeBruto(const std::string& caminho, TScriptedReply resposta) {
  std::lock_guard lock(mutex_);
  brutas_[rtl::LowerCase(caminho)] = std::move(resposta);
}

void FakeManagerEdoc::SimulaNFe(TLinhaNFe linha) {
  if (!linha)
    linha = [this](const std::string& chave, bool) {
      const std::string documento = proprios_ ? DocumentoAutorizado(chave) : std::string();
      return LinhaNFe(chave, "100", "Autorizado o uso da NF-e", "AUTORIZADA",
                      documento.empty() ? XmlAutorizado(chave) : "XMLPROC= " + documento);
    };
  RespondeCom("nfe/envia", [this](const TPedidoManager& p) {
    TLoteNFe lote;
    std::string texto = p.Campo("arquivo");
    lote.Texto = texto;
    size_t inicio = 0;
    while (inicio < texto.size()) {
      size_t fim = texto.find("\r\n", inicio);
      if (fim == std::string::npos) fim = texto.size();
      const std::string l = texto.substr(inicio, fim - inicio);
      if (l.rfind("NumLote=", 0) == 0) lote.Numero = l.substr(8);
      if (l.rfind("ID_A03=NFe", 0) == 0) lote.Chaves.push_back(l.substr(10));
      if (l == "ignorarmodo=true") lote.IgnorarModo = true;
      inicio = fim + 2;
    }
    std::lock_guard lock(mutex_);
    lotes_.push_back(lote);
    return Linha({"OK", "Lote " + lote.Numero + " recebido"});
  });
  linha = [this, linha](const std::string& chave, bool ignorarModo) {
    if (!ChaveAcessoValida(chave))
      return LinhaNFe(chave, kCodigoChaveInvalida, kMotivoChaveInvalida, "REJEITADA");
    return linha(chave, ignorarModo);
  };
  RespondeCom("nfe/consulta", [this, linha](const TPedidoManager& p) {
    const std::string consulta = net::UrlDecode(p.Consulta);
    std::string resposta;
    const size_t lote = consulta.find("Filtro=lote=");
    if (lote != std::string::npos) {
      const std::string numero = consulta.substr(lote + 12);
      for (const TLoteNFe& l : Lotes())
        if (l.Numero == numero)
          for (const std::string& chave : l.Chaves)
            resposta += linha(chave, l.IgnorarModo) + "\r\n";
      return resposta;
    }
    const size_t chave = consulta.find("Filtro=chave=");
    // The key ends where the next field of the query begins.
    if (chave != std::string::npos)
      return linha(consulta.substr(chave + 13, consulta.find('&', chave) - (chave + 13)), false);
    return resposta;
  });
  Responde("nfce/status", Status("Homologação", "Normal"));
  Responde("nfe/resolve", Linha({"OK", "Resolvido"}));
  Responde("nfe/descarta", Linha({"OK", "Descartado"}));
  // The document alone, as the server keeps it (the consultation line has the header).
  RespondeCom("nfe/xml", [this](const TPedidoManager& p) {
    const size_t c = p.Consulta.find("ChaveNota=");
    const std::string chave = c == std::string::npos ? "" : p.Consulta.substr(c + 10);
    const std::string documento = proprios_ ? DocumentoAutorizado(chave) : std::string();
    return documento.empty() ? XmlDocumentoNFe(chave) : documento;
  });
}

void FakeManagerEdoc::SimulaImpressao() {
  // A print request with url=1 answers the address of the document's PDF on this server;
  // any other is printed on the server's printer.
  auto imprime = [this](const char* numero) {
    return [this, numero](const TPedidoManager& p) {
      const std::string consulta = net::UrlDecode(p.Consulta);
      if (rtl::LowerCase(consulta).find("url=1") == std::string::npos)
        return Linha({"OK", "Documento impresso"});
      auto valor = [&](const std::string& nome) {
        const size_t i = consulta.find(nome + "=");
        if (i == std::string::npos) return std::string();
        const size_t fim = consulta.find('&', i);
        return consulta.substr(i + nome.size() + 1,
                               fim == std::string::npos ? fim : fim - i - nome.size() - 1);
      };
      const std::string nome = valor(numero).empty() ? valor("ChaveNota") : valor(numero);
      return "http://127.0.0.1:" + std::to_string(Porta()) + "/ManagerAPIWeb/pdf?nome=" +
             net::UrlEncode(p.Caminho.substr(0, p.Caminho.find('/')) + " " + nome);
    };
  };
  RespondeCom("nfe/imprime", imprime("ChaveNota"));
  RespondeCom("cte/imprime", imprime("ChaveNota"));
  RespondeCom("nfse/imprime", imprime("NumRPS"));
  RespondeCom("nfce/imprime", imprime("chavenota"));
  RespondeCom("pdf", [](const TPedidoManager& p) {
    const std::string consulta = net::UrlDecode(p.Consulta);
    const size_t i = consulta.find("nome=");
    return PdfTexto("Documento " + (i == std::string::npos ? "" : consulta.substr(i + 5)));
  });
}

std::string FakeManagerEdoc::PdfTexto(const std::string& texto) {
  // One page with the text in Helvetica; offsets of the cross-reference table counted here.
  std::string escapado;
  for (char c : texto) {
    if (c == '(' || c == ')' || c == '\\') escapado += '\\';
    escapado += c;
  }
  const std::string conteudo = "BT /F1 12 Tf 40 780 Td (" + escapado + ") Tj ET";
  const std::vector<std::string> objetos = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R"
      " /Resources << /Font << /F1 5 0 R >> >> >>",
      "<< /Length " + std::to_string(conteudo.size()) + " >>\nstream\n" + conteudo +
          "\nendstream",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
  std::string pdf = "%PDF-1.4\n";
  std::vector<size_t> posicoes;
  for (size_t i = 0; i < objetos.size(); ++i) {
    posicoes.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
  }
  const size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objetos.size() + 1) + "\n0000000000 65535 f \n";
  for (size_t p : posicoes) {
    char linha[32];
    std::snprintf(linha, sizeof linha, "%010zu 00000 n \n", p);
    pdf += linha;
  }
  pdf += "trailer\n<< /Size " + std::to_string(objetos.size() + 1) +
         " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

void FakeManagerEdoc::SimulaCTe(TLinhaNFe linha) {
  if (!linha)
    linha = [this](const std::string& chave, bool) {
      const std::string documento = proprios_ ? DocumentoAutorizado(chave) : std::string();
      return LinhaNFe(chave, "100", "Autorizado o uso do CT-e", "AUTORIZADA",
                      documento.empty() ? XmlCTeAutorizado(chave) : "XMLPROC= " + documento);
    };
  linha = [this, linha](const std::string& chave, bool ignorarModo) {
    if (!ChaveAcessoValida(chave))
      return LinhaNFe(chave, kCodigoChaveInvalida, kMotivoChaveInvalida, "REJEITADA");
    return linha(chave, ignorarModo);
  };
  RespondeCom("cte/envia", [this](const TPedidoManager& p) {
    TLoteNFe lote;
    lote.Texto = p.Campo("arquivo");
    const std::string& texto = lote.Texto;
    size_t inicio = 0;
    while (inicio < texto.size()) {
      size_t fim = texto.find("\r\n", inicio);
      if (fim == std::string::npos) fim = texto.size();
      const std::string l = texto.substr(inicio, fim - inicio);
      if (l.rfind("idLote=", 0) == 0) lote.Numero = l.substr(7);
      if (l.rfind("ID_3=CTe", 0) == 0) lote.Chaves.push_back(l.substr(8));
      inicio = fim + 2;
    }
    std::lock_guard lock(mutex_);
    lotesCTe_.push_back(lote);
    return Linha({"OK", "Lote " + lote.Numero + " recebido"});
  });
  RespondeCom("cte/consulta", [this, linha](const TPedidoManager& p) {
    const std::string consulta = net::UrlDecode(p.Consulta);
    std::string resposta;
    const size_t chave = consulta.find("Filtro=chave=");
    if (consulta.find("Campos=xmlctecancelamento") != std::string::npos)
      return chave == std::string::npos ? resposta
                                        : XmlCTeCancelamento(consulta.substr(chave + 13));
    const size_t lote = consulta.find("Filtro=lote=");
    if (lote != std::string::npos) {
      const std::string numero = consulta.substr(lote + 12);
      for (const TLoteNFe& l : LotesCTe())
        if (l.Numero == numero)
          for (const std::string& c : l.Chaves) resposta += linha(c, false) + "\r\n";
      return resposta;
    }
    if (chave != std::string::npos) return linha(consulta.substr(chave + 13), false);
    return resposta;
  });
  Responde("cte/resolve", Linha({"OK", "Resolvido"}));
  Responde("cte/descarta", Linha({"OK", "Descartado"}));
  RespondeCom("cte/xml", [this](const TPedidoManager& p) {
    const size_t c = p.Consulta.find("ChaveNota=");
    const std::string chave = c == std::string::npos ? "" : p.Consulta.substr(c + 10);
    const std::string documento = proprios_ ? DocumentoAutorizado(chave) : std::string();
    return documento.empty() ? XmlCTeAutorizado(chave) : documento;
  });
}

void FakeManagerEdoc::SimulaNFSe(TLinhaNFSe linha) {
  // The RPS of the batches, by integration id: their number and series.
  struct TRps {
    std::string numero, serie;
  };
  auto rps = std::make_shared<std::map<std::string, TRps>>();
  auto valor = [](const std::string& filtro) {
    const size_t igual = filtro.find('=');
    return igual == std::string::npos ? filtro : filtro.substr(igual + 1);
  };
  if (!linha)
    linha = [this, valor, rps](const std::string& filtro) {
      // By handle or integration id (the same here), or by the RPS number and series.
      std::string id = valor(filtro);
      TRps r;
      {
        std::lock_guard lock(mutex_);
        auto campo = [&](const std::string& nome) {
          const size_t i = filtro.find(nome + "=");
          if (i == std::string::npos) return std::string();
          const size_t fim = filtro.find_first_of(" +&", i);
          return filtro.substr(i + nome.size() + 1,
                               fim == std::string::npos ? fim : fim - i - nome.size() - 1);
        };
        const std::string numero = campo("nrps");
        for (const auto& [chave, registro] : *rps)
          if (numero.empty() ? chave == id
                             : registro.numero == numero && registro.serie == campo("serie")) {
            id = chave;
            r = registro;
          }
      }
      if (!proprios_)
        return Linha({"143240000012345", id, "100", "Autorizada", "AUTORIZADA", "N", "", "",
                      "01/03/2024 10:15:30", r.numero, r.serie, ""});
      // The demo's city gives each NFS-e its key, which the manager keeps at the head of the
      // protocol: "<key>_<moment>_1_<protocol>".
      const TEvento a = Autorizacao("43NFSe" + id);  // under the plant's state
      std::string chave;
      unsigned long long semente = std::hash<std::string>{}(id + a.Protocolo);
      for (int i = 0; i < 8; ++i) {
        if (i == 4) chave += '-';
        chave += static_cast<char>('A' + semente % 26);
        semente = semente / 26 + 7919ull * (i + 1);
      }
      return Linha({chave + "_" + a.Momento + "_1_" + a.Protocolo, id, "100", "Autorizada",
                    "AUTORIZADA", "N", "", "", a.Momento, r.numero, r.serie, ""});
    };
  RespondeCom("nfse/envia", [this, rps](const TPedidoManager& p) {
    const std::string texto = p.Campo("arquivo");
    std::string resposta;
    TRps atual;
    size_t inicio = 0;
    std::lock_guard lock(mutex_);
    while (inicio < texto.size()) {
      size_t fim = texto.find("\r\n", inicio);
      if (fim == std::string::npos) fim = texto.size();
      const std::string l = texto.substr(inicio, fim - inicio);
      const size_t igual = l.find('=');
      const std::string nome = rtl::LowerCase(l.substr(0, igual));
      const std::string conteudo = igual == std::string::npos ? "" : l.substr(igual + 1);
      // The general layout and the city's name the RPS number and series each its own way.
      if (nome == "numerorps" || nome == "numerort") atual.numero = conteudo;
      if (nome == "serierps" || nome == "codigoseriert") atual.serie = conteudo;
      if (nome == "idintegracao") {
        (*rps)[conteudo] = atual;
        resposta += Linha({conteudo, "RPS recebido"}) + "\r\n";
      }
      inicio = fim + 2;
    }
    lotesNFSe_.push_back(texto);
    return resposta;
  });
  RespondeCom("nfse/consulta", [linha](const TPedidoManager& p) {
    const std::string consulta = net::UrlDecode(p.Consulta);
    const size_t f = consulta.find("Filtro=");
    const std::string filtro = f == std::string::npos ? "" : consulta.substr(f + 7);
    if (consulta.find("Campos=handle") != std::string::npos) {
      const size_t id = filtro.find("idintegracao=");
      return id == std::string::npos ? std::string("Nenhum registro") : filtro.substr(id + 13);
    }
    return linha(filtro);
  });
  Responde("nfse/resolve", Linha({"OK", "Resolvido"}));
  Responde("nfse/descarta", Linha({"OK", "Descartado"}));
  Responde("nfse/email", "OK,Email enviado com sucesso");
}

std::vector<std::string> FakeManagerEdoc::LotesNFSe() const {
  std::lock_guard lock(mutex_);
  return lotesNFSe_;
}

std::vector<FakeManagerEdoc::TLoteNFe> FakeManagerEdoc::LotesCTe() const {
  std::lock_guard lock(mutex_);
  return lotesCTe_;
}

std::string FakeManagerEdoc::XmlCTeAutorizado(const std::string& chave) {
  return "XMLPROC= <cteProc versao=\"4.00\"><CTe><infCte Id=\"CTe" + chave +
         "\"/></CTe><protCTe/></cteProc>";
}

std::string FakeManagerEdoc::XmlCTeCancelamento(const std::string& chave) {
  return "XMLCANC= <procEventoCTe versao=\"4.00\"><eventoCTe><infEvento><chCTe>" + chave +
         "</chCTe></infEvento></eventoCTe></procEventoCTe>";
}

std::vector<FakeManagerEdoc::TLoteNFe> FakeManagerEdoc::Lotes() const {
  std::lock_guard lock(mutex_);
  return lotes_;
}

std::string FakeManagerEdoc::LinhaNFe(const std::string& chave, const std::string& cstat,
                                      const std::string& motivo, const std::string& situacao,
                                      const std::string& xml) const {
  const bool autorizada = situacao == "AUTORIZADA";
  const TEvento a = autorizada && proprios_ ? Autorizacao(chave)
                                            : TEvento{"143240000012345", "01/03/2024 10:15:30"};
  return Linha({autorizada ? a.Protocolo : "", chave, cstat, motivo, situacao, "N", "", "",
                autorizada ? a.Momento : "",
                chave.size() == 44 ? std::to_string(std::stoll(chave.substr(25, 9))) : "",
                chave.size() == 44 ? std::to_string(std::stoi(chave.substr(22, 3))) : "", "", xml});
}

std::string FakeManagerEdoc::XmlAutorizado(const std::string& chave) {
  // The server writes a short header before the document; the reader drops 9 characters.
  return "XMLPROC= " + XmlDocumentoNFe(chave);
}

std::string FakeManagerEdoc::XmlDocumentoNFe(const std::string& chave) {
  return "<nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe" + chave +
         "\"/></NFe><protNFe/></nfeProc>";
}

void FakeManagerEdoc::SimulaCancelamento() {
  TResposta consulta;
  {
    std::lock_guard lock(mutex_);
    if (auto it = respostas_.find("nfe/consulta"); it != respostas_.end()) consulta = it->second;
  }
  RespondeCom("nfe/cancela", [this](const TPedidoManager& p) {
    if (proprios_) RegistraEvento(p.Campo("ChaveNota"), "CANCELADA");
    std::lock_guard lock(mutex_);
    canceladas_.push_back(p.Campo("ChaveNota"));
    return Linha({"OK", "135", "Evento registrado e vinculado a NF-e"});
  });
  Responde("nfse/cancela", Linha({"OK", "OK", "Cancelamento solicitado"}));
  RespondeCom("nfe/consulta", [this, consulta](const TPedidoManager& p) {
    const std::string texto = net::UrlDecode(p.Consulta);
    const size_t c = texto.find("Filtro=chave=");
    const std::string chave = c == std::string::npos ? "" : texto.substr(c + 13);
    if (texto.find("Campos=xmlcancdestinatario") != std::string::npos)
      return XmlCancelamento(chave);
    // A document without key (an NFS-e) is none the NF-e service knows.
    if (c != std::string::npos && chave.empty()) return std::string();
    bool cancelada = false;
    {
      std::lock_guard lock(mutex_);
      cancelada = std::find(canceladas_.begin(), canceladas_.end(), chave) != canceladas_.end();
    }
    if (cancelada) return LinhaNFeCancelada(chave);
    return consulta ? consulta(p) : std::string();
  });
}

void FakeManagerEdoc::SimulaSincronismoDFe(std::vector<std::string> codigos) {
  auto restantes = std::make_shared<std::vector<std::string>>(std::move(codigos));
  TResposta lotes;
  {
    std::lock_guard lock(mutex_);
    if (auto it = respostas_.find("nfe/envia"); it != respostas_.end()) lotes = it->second;
  }
  RespondeCom("nfe/envia", [this, restantes, lotes](const TPedidoManager& p) {
    // The synchronisation is a lot of its own; the NF-e lots go on to the service before.
    if (p.Campo("arquivo") != net::Base64Encode("Documento=dfe"))
      return lotes ? lotes(p) : Excecao("EspdManDocumentoInvalido", "Documento não reconhecido");
    std::string codigo;
    {
      std::lock_guard lock(mutex_);
      codigo = restantes->empty() ? "137" : restantes->front();
      if (restantes->size() > 1) restantes->erase(restantes->begin());
    }
    const char* motivo = codigo == "137"   ? "Nenhum documento localizado para o Destinatario"
                         : codigo == "138" ? "Documento localizado para o Destinatario"
                         : codigo == "656" ? "Rejeicao: Consumo Indevido"
                                           : "Rejeicao";
    return Linha({codigo, motivo});
  });
}

void FakeManagerEdoc::AtendeOutroServico(const std::string& prefixo,
                                         FakeHttpServer::THandler atende) {
  std::lock_guard lock(mutex_);
  outros_[prefixo] = std::move(atende);
}

std::string FakeManagerEdoc::LinhaNFeCancelada(const std::string& chave) const {
  TEvento a{"143240000012345", "01/03/2024 10:15:30"}, c{"135240000098765", "02/03/2024 09:30:00"};
  if (proprios_) {
    a = Autorizacao(chave);
    std::lock_guard lock(mutex_);
    if (auto e = eventos_.find(chave); e != eventos_.end()) c = e->second;
  }
  return Linha({a.Protocolo, chave, "135", "Evento registrado e vinculado a NF-e", "CANCELADA", "N",
                "", c.Momento, a.Momento,
                chave.size() == 44 ? std::to_string(std::stoll(chave.substr(25, 9))) : "",
                chave.size() == 44 ? std::to_string(std::stoi(chave.substr(22, 3))) : "",
                c.Protocolo});
}

std::string FakeManagerEdoc::XmlCancelamento(const std::string& chave) {
  return "XMLCANC= <procCancNFe versao=\"1.00\"><cancNFe><infCanc><chNFe>" + chave +
         "</chNFe></infCanc></cancNFe></procCancNFe>\r\n";
}

void FakeManagerEdoc::SimulaMDFe(TLinhaNFe linha) {
  if (!linha)
    linha = [this](const std::string& chave, bool) {
      return LinhaMDFe(chave, "100", "Autorizado o uso do MDF-e", "AUTORIZADA");
    };
  linha = [this, linha](const std::string& chave, bool ignorarModo) {
    if (!ChaveAcessoValida(chave))
      return LinhaMDFe(chave, kCodigoChaveInvalida, kMotivoChaveInvalida, "REJEITADA");
    return linha(chave, ignorarModo);
  };
  RespondeCom("mdfe/envia", [this](const TPedidoManager& p) {
    TLoteNFe lote;
    lote.Texto = p.Campo("arquivo");
    const std::string& texto = lote.Texto;
    std::string resposta;
    size_t inicio = 0;
    while (inicio < texto.size()) {
      size_t fim = texto.find("\r\n", inicio);
      if (fim == std::string::npos) fim = texto.size();
      const std::string l = texto.substr(inicio, fim - inicio);
      if (l.rfind("idLote=", 0) == 0) lote.Numero = l.substr(7);
      if (l.rfind("ID_3=MDFe", 0) == 0) {
        lote.Chaves.push_back(l.substr(9));
        resposta += Linha({"OK", l.substr(9), "Recebido"}) + "\r\n";
      }
      inicio = fim + 2;
    }
    std::lock_guard lock(mutex_);
    lotesMDFe_.push_back(lote);
    return resposta;
  });
  RespondeCom("mdfe/consulta", [this, linha](const TPedidoManager& p) {
    const std::string consulta = net::UrlDecode(p.Consulta);
    const size_t c = consulta.find("Filtro=chave=");
    const std::string chave =
        c == std::string::npos ? "" : consulta.substr(c + 13, consulta.find('&', c) - (c + 13));
    if (consulta.find("Campos=xmlcancdestinatario") != std::string::npos)
      return XmlMDFeCancelamento(chave);
    if (consulta.find("Campos=xml&") != std::string::npos) {
      const std::string documento = proprios_ ? DocumentoAutorizado(chave) : std::string();
      return documento.empty() ? XmlMDFeAutorizado(chave) : documento;
    }
    return linha(chave, false) + "\r\n";
  });
  Responde("mdfe/resolve", Linha({"OK", "Resolvido"}));
  Responde("mdfe/descarta", Linha({"OK", "Descartado"}));
  Responde("mdfe/status", Status("Homologação", "Normal"));
  RespondeCom("mdfe/modo", [this](const TPedidoManager& p) {
    if (p.Consulta.find("Modo=") == 0) return ModoAlterado(p.Consulta.substr(5));
    return Configuracao({{"ModoOperacao", "Normal"}, {"NumeroAutomatico", "0"}});
  });
  RespondeCom("mdfe/xml", [this](const TPedidoManager& p) {
    const size_t c = p.Consulta.find("ChaveNota=");
    const std::string chave = c == std::string::npos ? "" : p.Consulta.substr(c + 10);
    const std::string documento = proprios_ ? DocumentoAutorizado(chave) : std::string();
    return documento.empty() ? XmlMDFeAutorizado(chave) : documento;
  });
  RespondeCom("mdfe/imprime", [this](const TPedidoManager& p) {
    const std::string consulta = net::UrlDecode(p.Consulta);
    // Without url=1 the manifest is printed on the server's printer.
    if (rtl::LowerCase(consulta).find("url=1") == std::string::npos)
      return Linha({"OK", "Documento impresso"});
    const size_t c = consulta.find("ChaveNota=");
    const size_t fim = consulta.find('&', c);
    const std::string chave =
        c == std::string::npos ? "" : consulta.substr(c + 10, fim == std::string::npos ? fim : fim - c - 10);
    return "http://127.0.0.1:" + std::to_string(Porta()) +
           "/ManagerAPIWeb/pdf?nome=" + net::UrlEncode("mdfe " + chave);
  });
  RespondeCom("pdf", [](const TPedidoManager& p) {
    const std::string consulta = net::UrlDecode(p.Consulta);
    const size_t i = consulta.find("nome=");
    return PdfTexto("Documento " + (i == std::string::npos ? "" : consulta.substr(i + 5)));
  });
}

std::vector<FakeManagerEdoc::TLoteNFe> FakeManagerEdoc::LotesMDFe() const {
  std::lock_guard lock(mutex_);
  return lotesMDFe_;
}

std::string FakeManagerEdoc::LinhaMDFe(const std::string& chave, const std::string& cstat,
                                       const std::string& motivo,
                                       const std::string& situacao) const {
  const bool autorizada = situacao == "AUTORIZADA" || situacao == "ENCERRADA";
  const bool encerrada = situacao == "ENCERRADA";
  const bool cancelada = situacao == "CANCELADA";
  TEvento a{"158240000012345", "01/03/2024 10:15:30"};
  TEvento c{cancelada ? "158240000098765" : "158240000055555",
            cancelada ? "02/03/2024 09:30:00" : "05/03/2024 18:00:00"};
  if (proprios_ && (autorizada || cancelada)) {
    a = Autorizacao(chave);
    std::lock_guard lock(mutex_);
    if (auto e = eventos_.find(chave); e != eventos_.end()) c = e->second;
  }
  return Linha({autorizada ? a.Protocolo : "", chave, cstat, motivo, situacao, "N", "",
                cancelada ? c.Momento : "", autorizada ? a.Momento : "",
                chave.size() == 44 ? std::to_string(std::stoll(chave.substr(25, 9))) : "",
                chave.size() == 44 ? std::to_string(std::stoi(chave.substr(22, 3))) : "",
                cancelada ? c.Protocolo : "", encerrada ? c.Momento : "",
                encerrada ? c.Protocolo : ""});
}

std::string FakeManagerEdoc::XmlMDFeAutorizado(const std::string& chave) {
  return "<mdfeProc versao=\"3.00\"><MDFe><infMDFe Id=\"MDFe" + chave +
         "\"/></MDFe><protMDFe/></mdfeProc>";
}

std::string FakeManagerEdoc::XmlMDFeCancelamento(const std::string& chave) {
  return "XMLCANC= <procCancMDFe versao=\"3.00\"><evCancMDFe><chMDFe>" + chave +
         "</chMDFe></evCancMDFe></procCancMDFe>\r\n";
}

std::vector<TPedidoManager> FakeManagerEdoc::Pedidos() const {
  std::lock_guard lock(mutex_);
  return pedidos_;
}

std::vector<TPedidoManager> FakeManagerEdoc::Pedidos(const std::string& caminho) const {
  std::vector<TPedidoManager> r;
  for (auto& p : Pedidos())
    if (rtl::LowerCase(p.Caminho) == rtl::LowerCase(caminho)) r.push_back(p);
  return r;
}

TScriptedReply FakeManagerEdoc::Atende(const TRecordedRequest& r) {
  FakeHttpServer::THandler outro;
  {
    std::lock_guard lock(mutex_);
    for (const auto& [prefixo, atende] : outros_)
      if (r.Path.rfind(prefixo, 0) == 0) outro = atende;
  }
  if (outro) return outro(r);
  TPedidoManager p;
  p.Metodo = r.Method;
  p.Caminho = r.Path.rfind(kPrefixo, 0) == 0 ? r.Path.substr(std::string(kPrefixo).size()) : r.Path;
  p.Consulta = r.Query;
  p.Cookie = r.Header("Cookie");
  p.Cabecalhos = r.Headers;
  p.Corpo = r.Body;
  p.Formulario = DecodificaFormulario(r.Body);
  TResposta resposta;
  std::vector<std::string> cookies;
  {
    std::lock_guard lock(mutex_);
    pedidos_.push_back(p);
    cookies = cookies_;
    if (!credenciais_.empty()) {
      const std::string a = p.Cabecalho("Authorization");
      if (a.rfind("Basic ", 0) != 0 || net::Base64Decode(a.substr(6)) != credenciais_)
        return {401, {{"WWW-Authenticate", "Basic realm=\"ManagerAPIWeb\""}}, "", 0};
    }
    if (auto it = brutas_.find(rtl::LowerCase(p.Caminho)); it != brutas_.end()) return it->second;
    if (auto it = respostas_.find(rtl::LowerCase(p.Caminho)); it != respostas_.end())
      resposta = it->second;
  }
  const bool aceito =
      cookies.empty() || std::any_of(cookies.begin(), cookies.end(), [&](const std::string& c) {
        return p.Cookie == c || CredenciaisBasicas(p, c);
      });
  if (!aceito)
    return {200, {}, Excecao("EspdManAutenticacaoException", "Usuário ou senha inválidos"), 0};
  if (!resposta || r.Path.rfind(kPrefixo, 0) != 0) return {404, {}, "", 0};
  return {200, {{"Content-Type", "text/plain; charset=utf-8"}}, resposta(p), 0};
}

std::string FakeManagerEdoc::Linha(const std::vector<std::string>& campos) const {
  std::string linha;
  for (size_t i = 0; i < campos.size(); ++i) linha += (i ? delimitador_ : "") + campos[i];
  return linha;
}

std::string FakeManagerEdoc::Excecao(const std::string& classe, const std::string& mensagem) const {
  return Linha({"EXCEPTION", classe, mensagem});
}

std::string FakeManagerEdoc::ModoAlterado(const std::string& modo) const {
  return Linha({"OK", "Modo de operação alterado para " + modo});
}

std::string FakeManagerEdoc::Status(const std::string& ambiente, const std::string& modo,
                                    const std::string& scan, const std::string& normal) const {
  return "AMBIENTE=" + ambiente + delimitador_ + "\r\nMODOATUAL=" + modo + delimitador_ +
         "\r\nSCAN=107" + delimitador_ + scan + delimitador_ + "\r\nNORMAL=107" + delimitador_ +
         normal + delimitador_ + "\r\n[Estatística]\r\nEnviados=0";
}

std::string FakeManagerEdoc::Configuracao(
    const std::vector<std::pair<std::string, std::string>>& valores) {
  std::string texto;
  for (const auto& [nome, valor] : valores) texto += nome + "=" + valor + "\r\n";
  return texto;
}

std::string FakeManagerEdoc::VencimentoCertificado(rtl::TDateTime quando) {
  return rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", quando);
}

void FakeManagerEdoc::SimulaNFCe(TLinhaNFe linha) {
  if (!linha)
    linha = [this](const std::string& chave, bool) {
      return LinhaNFe(chave, "100", "Autorizado o uso da NFC-e", "AUTORIZADA",
                      XmlAutorizado(chave));
    };
  linha = [this, linha](const std::string& chave, bool ignorarModo) {
    if (!ChaveAcessoValida(chave))
      return LinhaNFe(chave, kCodigoChaveInvalida, kMotivoChaveInvalida, "REJEITADA");
    return linha(chave, ignorarModo);
  };
  RespondeCom("nfce/envia", [this](const TPedidoManager& p) {
    TLoteNFe lote;
    lote.Texto = p.Campo("arquivo");
    std::istringstream linhas(lote.Texto);
    for (std::string l; std::getline(linhas, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      if (l.rfind("NumLote=", 0) == 0) lote.Numero = l.substr(8);
      if (l.rfind("ID_A03=NFCE", 0) == 0) lote.Chaves.push_back(l.substr(11));
      if (l == "ignorarmodo=true") lote.IgnorarModo = true;
    }
    std::lock_guard lock(mutex_);
    lotesNFCe_.push_back(lote);
    return Linha({"OK", "Lote " + lote.Numero + " recebido"});
  });
  RespondeCom("nfce/consulta", [this, linha](const TPedidoManager& p) {
    const std::string consulta = net::UrlDecode(p.Consulta);
    const size_t i = consulta.find("Filtro=chave=");
    if (i == std::string::npos) return std::string();
    const std::string chave = consulta.substr(i + 13, consulta.find('&', i) - (i + 13));
    bool ignorarModo = false;
    for (const TLoteNFe& l : LotesNFCe())
      for (const std::string& c : l.Chaves)
        if (c == chave) ignorarModo = l.IgnorarModo;
    return linha(chave, ignorarModo);
  });
  Responde("nfce/resolve", Linha({"OK", "Resolvido"}));
  Responde("nfce/descarta", Linha({"OK", "Descartado"}));
  Responde("nfce/modo", Configuracao({{"ModoOperacao", "Normal"}, {"NumeroAutomatico", "0"}}));
  Responde("nfce/status", Status("Homologação", "Normal"));
}

std::vector<FakeManagerEdoc::TLoteNFe> FakeManagerEdoc::LotesNFCe() const {
  std::lock_guard lock(mutex_);
  return lotesNFCe_;
}

// ------------------------------------------------------------ the demo's server, every route

namespace {

// The value of one field of a query or form text ("a=1&b=2"), empty when absent.
std::string ValorDe(const std::string& texto, const std::string& nome) {
  const std::string procurado = rtl::LowerCase(nome) + "=";
  const std::string minusculo = rtl::LowerCase(texto);
  for (size_t i = minusculo.find(procurado); i != std::string::npos;
       i = minusculo.find(procurado, i + 1)) {
    if (i != 0 && texto[i - 1] != '&' && texto[i - 1] != '?') continue;
    const size_t fim = texto.find('&', i);
    return texto.substr(i + procurado.size(),
                        fim == std::string::npos ? fim : fim - i - procurado.size());
  }
  return "";
}

// The documents of a lot's text, each from the line that opens one up to the next.
std::vector<std::string> DocumentosDoLote(const std::string& texto, const std::string& abertura) {
  std::vector<std::string> documentos;
  std::istringstream linhas(texto);
  for (std::string l; std::getline(linhas, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (rtl::LowerCase(l) == rtl::LowerCase(abertura)) documentos.emplace_back();
    // Where to mail the document is the server's own directive, not a field of the document.
    if (rtl::LowerCase(l).rfind("emaildestinatario=", 0) == 0) continue;
    if (!documentos.empty()) documentos.back() += l + "\r\n";
  }
  return documentos;
}

std::string XmlDoNo(const pugi::xml_node& no) {
  std::ostringstream texto;
  no.print(texto, "", pugi::format_raw);
  return texto.str();
}

// The authority's protocol of an authorised document, in the published layout of its kind.
std::string Protocolo(const std::string& raiz, const std::string& chave, const std::string& nProt,
                      const std::string& quando, const std::string& motivo) {
  // dd/mm/yyyy hh:nn:ss as the published date-time with the zone.
  const std::string dh = quando.size() < 19
                             ? quando
                             : quando.substr(6, 4) + "-" + quando.substr(3, 2) + "-" +
                                   quando.substr(0, 2) + "T" + quando.substr(11, 8) + "-03:00";
  return "<prot" + raiz +
         " versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>MANAGER-DEMO"
         "</verAplic><ch" +
         raiz + ">" + chave + "</ch" + raiz + "><dhRecbto>" + dh + "</dhRecbto><nProt>" + nProt +
         "</nProt><cStat>100</cStat><xMotivo>" + motivo + "</xMotivo></infProt></prot" + raiz + ">";
}

}  // namespace

FakeManagerEdoc::TEvento FakeManagerEdoc::NovoEvento(const std::string& chave) const {
  // Type of document, the authority's state and the year, then a sequence of this server.
  const std::string agora = rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", rtl::Now());
  char sequencia[24];
  std::snprintf(sequencia, sizeof sequencia, "%010lld", ++sequencia_);
  const std::string uf = chave.size() >= 2 ? chave.substr(0, 2) : "43";
  return {"1" + uf + agora.substr(8, 2) + sequencia, agora};
}

FakeManagerEdoc::TEvento FakeManagerEdoc::Autorizacao(const std::string& chave) const {
  std::lock_guard lock(mutex_);
  auto it = autorizacoes_.find(chave);
  if (it == autorizacoes_.end()) it = autorizacoes_.emplace(chave, NovoEvento(chave)).first;
  return it->second;
}

void FakeManagerEdoc::RegistraEvento(const std::string& chave, const std::string& estado) {
  Autorizacao(chave);
  std::lock_guard lock(mutex_);
  eventos_[chave] = NovoEvento(chave);
  estados_[chave] = estado;
}

std::string FakeManagerEdoc::EstadoDe(const std::string& chave) const {
  std::lock_guard lock(mutex_);
  auto it = estados_.find(chave);
  return it == estados_.end() ? std::string() : it->second;
}

std::string FakeManagerEdoc::LoteDe(const std::string& chave) const {
  std::lock_guard lock(mutex_);
  for (const auto* lotes : {&lotes_, &lotesNFCe_, &lotesCTe_, &lotesMDFe_})
    for (auto l = lotes->rbegin(); l != lotes->rend(); ++l)
      if (std::find(l->Chaves.begin(), l->Chaves.end(), chave) != l->Chaves.end()) return l->Texto;
  return "";
}

std::string FakeManagerEdoc::DocumentoAutorizado(const std::string& chave) const {
  const std::string texto = LoteDe(chave);
  if (texto.empty() || chave.size() != 44) return "";
  const std::string modelo = chave.substr(20, 2);
  // Each kind: its converter, the document's root and main element, the lot's opening line.
  struct TTipo {
    const char* raiz;
    const char* principal;
    const char* motivo;
    const char* ns;
  };
  const TTipo tipo =
      modelo == "57" ? TTipo{"CTe", "infCte", "Autorizado o uso do CT-e", edockit::kNamespaceCTe}
      : modelo == "58"
          ? TTipo{"MDFe", "infMDFe", "Autorizado o uso do MDF-e", edockit::kNamespaceMDFe}
          : TTipo{"NFe", "infNFe", "Autorizado o uso da NF-e",
                  "http://www.portalfiscal.inf.br/nfe"};
  std::vector<std::string> xmls;
  try {
    if (modelo == "57") {
      for (const std::string& d : DocumentosDoLote(texto, "incluirCTe"))
        xmls.push_back(edockit::ConverteCTeTx2ParaXml(d));
    } else if (modelo == "58") {
      for (const std::string& d : DocumentosDoLote(texto, "incluirenviMDFe"))
        xmls.push_back(edockit::ConverteMDFeTx2ParaXml(d));
    } else {
      xmls.push_back(edockit::ConverteLoteTx2ParaXml(texto));
    }
  } catch (const std::exception&) {
    return "";  // a lot the kit's layout does not read: the short form stands
  }
  const std::string id = std::string(tipo.raiz) + chave;
  for (const std::string& xml : xmls) {
    pugi::xml_document doc;
    if (!doc.load_string(xml.c_str())) continue;
    for (const pugi::xpath_node& no :
         doc.select_nodes(("//*[local-name()='" + std::string(tipo.raiz) + "'][*[local-name()='" +
                           tipo.principal + "'][@Id='" + id + "']]")
                              .c_str())) {
      pugi::xml_node documento = no.node();
      if (!documento.attribute("xmlns")) documento.prepend_attribute("xmlns") = tipo.ns;
      const TEvento a = Autorizacao(chave);
      const std::string raiz = rtl::LowerCase(tipo.raiz).substr(0, tipo.raiz[0] == 'N' ? 3 : 4);
      return "<" + raiz + "Proc xmlns=\"" + tipo.ns + "\" versao=\"" +
             (modelo == "58" ? "3.00" : "4.00") + "\">" + XmlDoNo(documento) +
             Protocolo(tipo.raiz, chave, a.Protocolo, a.Momento, tipo.motivo) + "</" + raiz +
             "Proc>";
    }
  }
  return "";
}

void FakeManagerEdoc::SimulaTodasAsRotas() {
  proprios_ = true;
  SimulaNFe();
  SimulaCancelamento();
  SimulaImpressao();
  SimulaCTe();
  SimulaMDFe();
  SimulaNFSe();
  SimulaNFCe();
  // Nothing more to fetch of the documents addressed to the company.
  SimulaSincronismoDFe({"137"});

  // The transmission mode of each service follows what the clerk asks; the certificate has
  // 40 days left.
  auto modos = std::make_shared<std::map<std::string, std::string>>();
  for (const char* servico : {"nfe", "cte", "mdfe", "nfce", "nfse"}) {
    const std::string nome = servico;
    RespondeCom(nome + "/modo", [this, modos, nome](const TPedidoManager& p) {
      std::lock_guard lock(mutex_);
      std::string& modo = (*modos)[nome];
      if (modo.empty()) modo = "Normal";
      if (p.Consulta.find("GETVENCIMENTOCERTIFICADO") != std::string::npos)
        return VencimentoCertificado(rtl::Now() + 40);
      if (p.Consulta.rfind("Modo=", 0) == 0) {
        modo = p.Consulta.substr(5);
        return ModoAlterado(modo);
      }
      return Configuracao({{"ModoOperacao", modo}, {"NumeroAutomatico", "0"}});
    });
    RespondeCom(nome + "/status", [this, modos, nome](const TPedidoManager&) {
      std::string modo;
      {
        std::lock_guard lock(mutex_);
        modo = (*modos)[nome].empty() ? "Normal" : (*modos)[nome];
      }
      return Status("2 - Homologação", modo);
    });
  }

  // E-mail, as each caller reads its answer.
  for (const char* servico : {"nfe", "cte", "mdfe", "nfse"})
    Responde(std::string(servico) + "/email", "OK,Email enviado com sucesso");
  Responde("nfce/email", Linha({"OK", "E-mail enviado"}));

  // Number voiding, homologated under a protocol of its own.
  for (const char* servico : {"nfe", "cte", "nfse", "nfce"})
    RespondeCom(std::string(servico) + "/inutiliza", [this](const TPedidoManager&) {
      std::lock_guard lock(mutex_);
      return Linha({NovoEvento("43").Protocolo, "102", "Inutilizacao de numero homologado"});
    });

  // Events of a key: later consultations report them.
  struct TRotaEvento {
    const char* caminho;
    const char* campo;
    const char* estado;
    const char* motivo;
  };
  const TRotaEvento rotas[] = {
      {"cte/cancela", "ChaveNota", "CANCELADA", "Evento registrado e vinculado ao CT-e"},
      {"nfce/cancela", "ChaveNota", "CANCELADA", "Evento registrado e vinculado a NFC-e"},
      {"mdfe/cancela", "ChaveNota", "CANCELADA", "Evento registrado e vinculado ao MDF-e"},
      {"mdfe/encerra", "ChaveNota", "ENCERRADA", "Encerramento homologado"},
  };
  for (const TRotaEvento& r : rotas)
    RespondeCom(r.caminho, [this, r](const TPedidoManager& p) {
      std::string chave = p.Campo(r.campo);
      if (chave.empty()) chave = ValorDe(p.Corpo + "&" + p.Consulta, r.campo);
      if (!ChaveAcessoValida(chave)) return Linha({"", kCodigoChaveInvalida, kMotivoChaveInvalida});
      RegistraEvento(chave, r.estado);
      std::lock_guard lock(mutex_);
      return Linha({eventos_[chave].Protocolo, "135", r.motivo});
    });
  Responde("mdfe/inccond", "OK");
  for (const char* servico : {"cte", "nfce", "mdfe"}) {
    const std::string caminho = std::string(servico) + "/consulta";
    TResposta anterior;
    {
      std::lock_guard lock(mutex_);
      anterior = respostas_[caminho];
    }
    const bool mdfe = std::string(servico) == "mdfe";
    RespondeCom(caminho, [this, anterior, mdfe](const TPedidoManager& p) {
      const std::string consulta = net::UrlDecode(p.Consulta);
      const size_t c = consulta.find("Filtro=chave=");
      const std::string chave =
          c == std::string::npos ? "" : consulta.substr(c + 13, consulta.find('&', c) - (c + 13));
      const std::string estado =
          consulta.find("Campos=xml") == std::string::npos ? EstadoDe(chave) : std::string();
      if (estado == "CANCELADA")
        return mdfe ? LinhaMDFe(chave, "135", "Cancelamento de MDF-e homologado", estado) + "\r\n"
                    : LinhaNFeCancelada(chave);
      if (estado == "ENCERRADA")
        return LinhaMDFe(chave, "132", "Encerramento de MDF-e homologado", estado) + "\r\n";
      return anterior(p);
    });
  }

  // The taxpayer registry: every client asked is enabled in its state.
  RespondeCom("nfe/conscad", [](const TPedidoManager& p) {
    const std::string cnpj = ValorDe(p.Consulta, "CNPJConsCad");
    const std::string uf = ValorDe(p.Consulta, "UF");
    return "<retConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><infCons>"
           "<verAplic>MANAGER-DEMO</verAplic><cStat>111</cStat><xMotivo>Consulta cadastro com "
           "uma ocorrencia</xMotivo><UF>" +
           uf + "</UF><CNPJ>" + cnpj + "</CNPJ><dhCons>" +
           rtl::FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", rtl::Now()) +
           "-03:00</dhCons><cUF>43</cUF><infCad><IE>ISENTO</IE><CNPJ>" + cnpj + "</CNPJ><UF>" + uf +
           "</UF><cSit>1</cSit><xNome>CONTRIBUINTE " + cnpj +
           "</xNome></infCad></infCons>"
           "</retConsCad>";
  });

  // The NFS-e XML export: the address of the XML on this server.
  RespondeCom("nfse/exportaxml", [this](const TPedidoManager& p) {
    return "http://127.0.0.1:" + std::to_string(Porta()) +
           "/ManagerAPIWeb/nfse/arquivo?numero=" + net::UrlEncode(p.Campo("NInicial"));
  });
  RespondeCom("nfse/arquivo", [](const TPedidoManager& p) {
    return "<CompNfse><Nfse><Numero>" + ValorDe(net::UrlDecode(p.Consulta), "numero") +
           "</Numero></Nfse></CompNfse>";
  });
}

}  // namespace testsupport
