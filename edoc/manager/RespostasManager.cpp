#include "edoc/manager/RespostasManager.h"

#include <algorithm>

#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/XmlDom.h"

namespace {

bool Contem(const std::string& texto, const std::string& parte) {
  return texto.find(parte) != std::string::npos;
}

// The text between two keys, "|" and ";" turned into blanks, trimmed.
std::string Limpa(std::string texto) {
  std::replace(texto.begin(), texto.end(), '|', ' ');
  std::replace(texto.begin(), texto.end(), ';', ' ');
  return rtl::Trim(texto);
}

std::string Entre(const std::string& texto, const std::string& inicio, const std::string& fim,
                  size_t saltar = 0) {
  size_t a = texto.find(inicio);
  if (a == std::string::npos) return "";
  a += inicio.size();
  // The characters skipped count as the server writes them (a code and a separator).
  a = std::min(texto.size(), a + saltar);
  const size_t b = texto.find(fim, a);
  return Limpa(texto.substr(a, b == std::string::npos ? std::string::npos : b - a));
}

}  // namespace

bool validaExceptionSemRetornarExcecao(const std::string& resposta) {
  return rtl::UpperCase(resposta).find("EXCEPTION") != std::string::npos;
}

void validaException(const std::string& resposta, const std::string& delimitador) {
  if (!validaExceptionSemRetornarExcecao(resposta)) return;
  std::string resto = resposta;
  if (!delimitador.empty()) {
    const size_t primeiro = resto.find(delimitador);
    if (primeiro != std::string::npos) resto.erase(0, primeiro + delimitador.size());
  }
  const size_t fim = delimitador.empty() ? std::string::npos : resto.find(delimitador);
  const std::string classe = resto.substr(0, fim);
  const std::string mensagem =
      fim == std::string::npos ? std::string() : resto.substr(fim + delimitador.size());
  throw EManagerEdoc(classe + " " + mensagem);
}

TFormaEmissao FormaEmissaoNFe(int, const std::string& texto) {
  TFormaEmissao f;
  // By the entry's text: the in-process list has no FS-DA and holds SVC at index 1.
  if (texto.rfind("FS-DA", 0) == 0) {
    f.codigo = 5;
    f.descricao = "FS-DA";
  } else if (texto == "SVC-AN") {
    f.codigo = 6;
    f.descricao = "SVC-AN";
  } else if (texto == "SVC-RS") {
    f.codigo = 7;
    f.descricao = "SVC-RS";
  } else if (texto == "EPEC") {
    f.codigo = 4;
    f.descricao = "EPEC";
  }
  return f;
}

std::string NomeModoServidor(const std::string& nome) {
  if (nome == "FS-DA") return "FSDA";
  if (nome == "SVC-AN") return "SVCAN";
  if (nome == "SVC-RS") return "SVCRS";
  return nome;
}

int IndiceModoNFe(const std::string& modo) {
  const std::string m = rtl::UpperCase(rtl::Trim(modo));
  if (m == "NORMAL") return mnNormal;
  if (m == "FSDA" || m == "FS") return mnFSDA;
  if (m == "SVCAN" || m == "SVCRS") return mnSVC;
  if (m == "EPEC") return mnEPEC;
  return -1;
}

TStatusServico LerStatusServico(const std::string& resposta) {
  std::string texto = resposta;
  for (char& c : texto)
    if (c == '\r' || c == '\n') c = ' ';
  texto = rtl::Trim(texto);
  TStatusServico s;
  s.Ambiente = Entre(texto, "AMBIENTE=", "MODOATUAL");
  s.Modo = Entre(texto, "MODOATUAL=", "SCAN=");
  s.Scan = Entre(texto, "SCAN=", "NORMAL=", 4);
  s.Sefaz = Entre(texto, "NORMAL=", "[Estatística]", 4);
  return s;
}

TStatusNFCe ValidarStatusNFeParametros(const std::string& retorno) {
  std::string texto = retorno;
  for (size_t p; (p = texto.find("\r\n")) != std::string::npos;) texto.replace(p, 2, " ");
  texto = rtl::Trim(texto);
  // Everything up to and including the marker (and `saltar` characters more) goes; the piece
  // is the text before the end marker, empty when that is missing.
  auto corta = [&texto](const std::string& marca, size_t saltar, const std::string& fim) {
    const size_t a = texto.find(marca);
    if (a != std::string::npos) texto.erase(0, a + marca.size());
    if (a != std::string::npos && saltar > 0)
      texto = rtl::Copy(texto, static_cast<int>(saltar) + 1, rtl::Length(texto));
    const size_t b = texto.find(fim);
    return b == std::string::npos ? std::string() : Limpa(texto.substr(0, b));
  };
  TStatusNFCe s;
  s.Ambiente = corta("AMBIENTE=", 0, "MODOATUAL");
  const std::string modo = rtl::UpperCase(corta("MODOATUAL=", 0, "SCAN="));
  if (modo == "NORMAL")
    s.Modo = 0;
  else if (modo == "FSDA" || modo == "FS")
    s.Modo = 1;
  else if (modo == "DPEC")
    s.Modo = 2;
  else if (modo == "SCAN")
    s.Modo = 3;
  else if (modo == "SVCAN" || modo == "EPEC")
    s.Modo = 4;
  else if (modo == "SVCRS")
    s.Modo = 5;
  s.SitScan = corta("SCAN=", 13, "NORMAL=");
  s.SitSefaz = corta("NORMAL=", 13, "[Estatística]");
  return s;
}

TStatusNFCe ValidarStatusNFCe(const std::string& retorno) {
  std::string texto = retorno;
  for (size_t p; (p = texto.find("\r\n")) != std::string::npos;) texto.replace(p, 2, " ");
  texto = rtl::Trim(texto);
  // Cut after the marker and `saltar` characters more; a missing marker counts as position 0,
  // so only the marker's length less one (and the skip) goes.
  auto corta = [&texto](const std::string& marca, int saltar) {
    const int p = rtl::Pos(marca, texto);
    texto = rtl::Copy(texto, p + rtl::Length(marca) + saltar, rtl::Length(texto));
  };
  auto antes = [&texto](const std::string& marca) {
    return Limpa(rtl::Copy(texto, 1, rtl::Pos(marca, texto) - 1));
  };
  TStatusNFCe s;
  corta("AMBIENTE=", 0);
  s.Ambiente = antes("MODOATUAL");
  corta("MODOATUAL=", 0);
  const std::string modo = antes("NORMAL=");
  if (modo == "Normal")
    s.Modo = 0;
  else if (modo == "FSDA" || modo == "FS")
    s.Modo = 1;
  else if (modo == "DPEC")
    s.Modo = 2;
  else if (modo == "SCAN")
    s.Modo = 3;
  corta("SCAN=", 4);
  s.SitScan = antes("NORMAL=");
  corta("NORMAL=", 4);
  s.SitSefaz = antes("[Estatística]");
  return s;
}

std::string ValorConfiguracao(const std::string& resposta, const std::string& nome) {
  rtl::TStringList linhas;
  linhas.SetText(resposta);
  return rtl::Trim(linhas.Values(nome));
}

std::vector<std::string> ItensPontoEVirgula(const std::string& texto) {
  std::vector<std::string> itens;
  for (const std::string& parte : SeparaTexto(texto, ";"))
    if (std::string item = rtl::Trim(parte); !item.empty()) itens.push_back(item);
  return itens;
}

std::optional<std::string> MensagemCertificadoVencido(const std::string& resposta) {
  const int p = rtl::Pos("CERTIFICADO VENCIDO EM", rtl::AnsiUpperCase(resposta));
  if (p == 0) return std::nullopt;
  return "Atenção! " + rtl::Copy(resposta, p, 43);
}

TParalisacao ServicoParalisado(const std::string& resposta) {
  if (!Contem(rtl::UpperCase(resposta), "PARALISADO")) return TParalisacao::Nenhuma;
  if (Contem(resposta, "108")) return TParalisacao::Momentanea;
  if (Contem(resposta, "109")) return TParalisacao::SemPrevisao;
  return TParalisacao::Nenhuma;
}

std::string ExtraiXML(const std::string& resposta, const std::string& tagFinal) {
  const std::string resto = rtl::Copy(resposta, 10, rtl::Length(resposta));
  const int fim = rtl::Pos(tagFinal, resto);
  return rtl::Copy(resto, 1, fim + rtl::Length(tagFinal) - 1);
}

std::string ExtraiXMLCancelamentoCTe(const std::string& resposta) {
  return ExtraiXML(resposta, "</procEventoCTe>");
}

std::optional<std::string> DocumentoProcessado(const std::string& resposta,
                                               const std::string& raiz) {
  const size_t inicio = resposta.find('<');
  if (inicio == std::string::npos || raiz.empty()) return std::nullopt;
  const std::string fecho = "</" + raiz + ">";
  const size_t fim = resposta.find(fecho, inicio);
  if (fim == std::string::npos) return std::nullopt;
  std::string documento = resposta.substr(inicio, fim + fecho.size() - inicio);
  try {
    xml::Document d;
    d.LoadFromString(documento);
    const xml::Node raizLida = d.DocumentElement();
    if (!raizLida || raizLida.LocalName() != raiz) return std::nullopt;
  } catch (const xml::EDOMParseError&) {
    return std::nullopt;
  }
  return documento;
}

TLinhaRetorno ExaminaLinhaRetorno(const std::string& linha, const std::string& delimitador) {
  TLinhaRetorno l;
  const size_t barra = linha.find('|');
  if (barra == std::string::npos) return l;
  const size_t barraFim = linha.find('|', barra + 1);
  const std::string chave = linha.substr(
      barra + 1, barraFim == std::string::npos ? std::string::npos : barraFim - barra - 1);
  if (chave.size() != 44 ||
      !std::all_of(chave.begin(), chave.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return l;
  // The situation is the fifth field: four delimiters must come before it.
  size_t inicio = 0;
  for (int i = 0; i < 4; ++i) {
    const size_t p = delimitador.empty() ? std::string::npos : linha.find(delimitador, inicio);
    if (p == std::string::npos) return l;
    inicio = p + delimitador.size();
  }
  const size_t fim = linha.find(delimitador, inicio);
  l.legivel = true;
  l.chave = chave;
  l.situacao = rtl::Trim(linha.substr(inicio, fim == std::string::npos ? fim : fim - inicio));
  return l;
}

std::string TextoServidorParaLog(const std::string& texto, size_t limite) {
  std::string saida;
  size_t caracteres = 0;
  for (size_t i = 0; i < texto.size();) {
    if (caracteres == limite) return saida + "...";
    const unsigned char c = static_cast<unsigned char>(texto[i]);
    const size_t tamanho = c < 0x80           ? 1
                           : (c >> 5) == 0x6  ? 2
                           : (c >> 4) == 0xE  ? 3
                           : (c >> 3) == 0x1E ? 4
                                              : 0;
    bool valido = tamanho > 0 && i + tamanho <= texto.size();
    for (size_t k = 1; valido && k < tamanho; ++k)
      valido = (static_cast<unsigned char>(texto[i + k]) & 0xC0) == 0x80;
    if (!valido) {
      saida += ' ';
      ++i;
    } else if (tamanho == 1 && (c < 0x20 || c == 0x7F) && c != '\r' && c != '\n') {
      saida += ' ';
      ++i;
    } else {
      saida.append(texto, i, tamanho);
      i += tamanho;
    }
    ++caracteres;
  }
  return saida;
}

TRetornoManager LerLinhaConsulta(const std::string& linha, const std::string& delimitador,
                                 double idDocumento) {
  TRetornoManager r;
  r.id_documento = idDocumento;
  // Field n is the text before the n-th delimiter; after the last one the rest of the line.
  std::vector<std::string> campos;
  size_t inicio = 0;
  while (campos.size() < 12) {
    const size_t fim = delimitador.empty() ? std::string::npos : linha.find(delimitador, inicio);
    if (fim == std::string::npos) {
      campos.push_back(linha.substr(std::min(inicio, linha.size())));
      inicio = std::string::npos;
      break;
    }
    campos.push_back(linha.substr(inicio, fim - inicio));
    inicio = fim + delimitador.size();
  }
  campos.resize(12);
  r.protocolo = campos[0];
  r.chaveAcesso = campos[1];
  r.digitoChaveAcesso = r.chaveAcesso.empty() ? "" : r.chaveAcesso.substr(r.chaveAcesso.size() - 1);
  r.codigoRetorno = campos[2];
  r.descricaoRetorno = campos[3];
  r.situacao = campos[4];
  r.eMailEnviado = campos[5];
  r.destinatariosEmail = campos[6];
  r.dataCancelamento = campos[7];
  r.dataAutorizacao = campos[8];
  r.numero_documento = campos[9];
  r.serie_documento = campos[10];
  r.protocoloCancelamento = campos[11];
  if (inicio != std::string::npos && inicio < linha.size() &&
      !rtl::Trim(linha.substr(inicio)).empty())
    r.xmlDestinatario = linha.substr(inicio);

  const std::string situacao = rtl::UpperCase(r.situacao);
  if (situacao == "AUTORIZADA")
    r.situacao = "A";
  else if (situacao == "CANCELADA")
    r.situacao = "C";
  else if (situacao == "DENEGADA")
    r.situacao = "G";
  else if (situacao == "REJEITADA" || situacao == "INUTILIZADA")
    r.situacao = "D";

  const std::string descricao = rtl::UpperCase(r.descricaoRetorno);
  static const char* const kProcessando[] = {"INDEVIDO",
                                             "EXISTE NFE JA AUTORIZADO",
                                             "LOTE EM PROCESSAMENTO",
                                             "DUPLICIDADE",
                                             "INVALIDCONTENTTYPE",
                                             "OPERATION TIMED OUT",
                                             "NAO CONSTA NA BASE DE DADOS DA SEFAZ",
                                             "NÃO CONSTA NA BASE DE DADOS DA SEFAZ",
                                             "ENVIADA",
                                             "ENVIADO"};
  if (std::any_of(std::begin(kProcessando), std::end(kProcessando),
                  [&](const char* p) { return Contem(descricao, p); })) {
    r.situacao = "P";
  } else if (Contem(descricao, "NULL")) {
    const char primeira = r.situacao.empty() ? ' ' : r.situacao.front();
    if (primeira != 'A' && primeira != 'C' && primeira != 'G') r.situacao = "P";
  }
  return r;
}

TRetornoManager AjustaRetornoContingencia(const TRetornoManager& lido, const std::string& linha,
                                          const std::string& formaEmissao, bool nfe,
                                          double idDocumento) {
  const std::string l = rtl::UpperCase(linha);
  bool registrada = false;
  if (formaEmissao == "FS-DA")
    registrada = Contem(l, "REGISTRADA") && Contem(l, "999");
  else if (formaEmissao == "DPEC")
    registrada = Contem(l, "DPEC") && Contem(l, "124") && Contem(l, "RECEBIDO");
  else if (formaEmissao == "OFFLINE")
    registrada = Contem(l, "REGISTRADA");
  else if (formaEmissao == "FSDA" || formaEmissao == "Contingencia Offline")
    registrada = true;

  TRetornoManager r;
  r.id_documento = idDocumento;
  r.protocolo = lido.protocolo;
  r.chaveAcesso = lido.chaveAcesso;
  r.digitoChaveAcesso = lido.digitoChaveAcesso;
  r.codigoRetorno = lido.codigoRetorno;
  r.descricaoRetorno = lido.descricaoRetorno;
  r.situacao = lido.situacao;
  r.descricaoSituacao = lido.descricaoSituacao;
  r.eMailEnviado = lido.eMailEnviado;
  r.destinatariosEmail = lido.destinatariosEmail;
  r.descricaoFormaEmissao = lido.descricaoFormaEmissao;
  r.dataCancelamento = lido.dataCancelamento;
  r.dataAutorizacao = lido.dataAutorizacao;
  r.serie_documento = lido.serie_documento;
  r.numero_documento = lido.numero_documento;
  r.xmlDestinatario = lido.xmlDestinatario;
  if (!registrada) return r;
  if (formaEmissao == "FS-DA") {
    r.codigoRetorno = "999";
  } else if (formaEmissao == "DPEC") {
    r.codigoRetorno = "124";
  } else if (formaEmissao == "OFFLINE") {
    r.situacao = "R";
    r.descricaoSituacao = "Em Digitação";
  } else if (r.situacao != "REGISTRADA") {
    r.situacao = "P";
    r.descricaoSituacao = "Processamento";
  }
  r.descricaoRetorno =
      (nfe ? "NFe emitida em Contingência " : "NFCe emitida em Contingência ") + formaEmissao;
  r.descricaoFormaEmissao = formaEmissao;
  return r;
}

std::optional<std::string> DocumentoExportado(const std::string& conteudo) {
  const size_t inicio = conteudo.find('<');
  if (inicio == std::string::npos) return std::nullopt;
  std::string documento = conteudo.substr(inicio);
  documento = documento.substr(0, documento.find_last_of('>') + 1);
  try {
    xml::Document d;
    d.LoadFromString(documento);
    if (!d.DocumentElement()) return std::nullopt;
  } catch (const xml::EDOMParseError&) {
    return std::nullopt;
  }
  return documento;
}

bool EnderecoDoManager(const std::string& endereco, const std::string& origem) {
  return !origem.empty() && endereco.compare(0, origem.size() + 1, origem + "/") == 0;
}

TSincronismoDFe LerRespostaSincronismo(const std::string& resposta,
                                       const std::string& delimitador) {
  auto tem = [&](const char* codigo) {
    return resposta.find(codigo + delimitador) != std::string::npos;
  };
  if (tem("138")) return TSincronismoDFe::MaisDocumentos;
  if (tem("137")) return TSincronismoDFe::Concluido;
  if (tem("656")) return TSincronismoDFe::ConsumoIndevido;
  return TSincronismoDFe::Outro;
}

std::string TextoRespostaSincronismo(const std::string& resposta, const std::string& delimitador) {
  auto substitui = [](std::string texto, const std::string& de, const std::string& para) {
    if (de.empty()) return texto;
    for (std::size_t p = texto.find(de); p != std::string::npos;
         p = texto.find(de, p + para.size()))
      texto.replace(p, de.size(), para);
    return texto;
  };
  if (resposta.find("EXCEPTION") != std::string::npos) {
    std::string texto = substitui(resposta, "EXCEPTION,EspdAPIWebAuthenticationException,", "");
    // The same refusal written with the server's delimiter: the clerk reads its message, not
    // the exception's class.
    const std::string prefixo = "EXCEPTION" + delimitador;
    if (!delimitador.empty() && texto.rfind(prefixo, 0) == 0) {
      const std::size_t fim = texto.find(delimitador, prefixo.size());
      if (fim != std::string::npos) texto = texto.substr(fim + delimitador.size());
    }
    return texto;
  }
  return substitui(resposta, delimitador, "\n");
}
