#include "freightplatform/ServicoSoap.h"

#include <cstdint>

#include "platform/net/Base64.h"
#include "platform/xml/XmlDom.h"

namespace multicte {

const TOperacaoInfo* TServicoInfo::Operacao(std::string_view nome) const {
  for (int i = 0; i < quantidade; ++i)
    if (nome == operacoes[i].nome) return &operacoes[i];
  return nullptr;
}

std::string TServicoInfo::Acao(const TOperacaoInfo& op, const TRegistroTipos& tipos) const {
  return tipos.Uri(TNs::Servico) + nome + "/" + op.nome;
}

// ---- parameters

TValorParametro TValorParametro::Inteiro(int64_t v) {
  TValorParametro p;
  p.tipo = TTipoParametro::Inteiro;
  p.inteiro = v;
  return p;
}

TValorParametro TValorParametro::Logico(bool v) {
  TValorParametro p;
  p.tipo = TTipoParametro::Logico;
  p.logico = v;
  return p;
}

TValorParametro TValorParametro::Texto(std::string v) {
  TValorParametro p;
  p.tipo = TTipoParametro::Texto;
  p.texto = std::move(v);
  return p;
}

TValorParametro TValorParametro::Decimal(const TDecimal* v) {
  TValorParametro p;
  p.tipo = TTipoParametro::Decimal;
  p.decimal = v;
  return p;
}

TValorParametro TValorParametro::DataHora(const TDataHora* v) {
  TValorParametro p;
  p.tipo = TTipoParametro::DataHora;
  p.dataHora = v;
  return p;
}

TValorParametro TValorParametro::Enumeracao(int64_t posicao) {
  TValorParametro p;
  p.tipo = TTipoParametro::Enumeracao;
  p.inteiro = posicao;
  return p;
}

TValorParametro TValorParametro::Registro(const TRegistro* r) {
  TValorParametro p;
  p.tipo = TTipoParametro::Registro;
  p.registro = r;
  return p;
}

TValorParametro TValorParametro::Registros(std::vector<const TRegistro*> r) {
  TValorParametro p;
  p.tipo = TTipoParametro::ListaRegistros;
  p.registros = std::move(r);
  return p;
}

TValorParametro TValorParametro::Inteiros(std::vector<int32_t> v) {
  TValorParametro p;
  p.tipo = TTipoParametro::ListaInteiros;
  p.inteiros = std::move(v);
  return p;
}

TValorParametro TValorParametro::Textos(std::vector<std::string> v) {
  TValorParametro p;
  p.tipo = TTipoParametro::ListaTextos;
  p.textos = std::move(v);
  return p;
}

TValorParametro TValorParametro::Bytes(std::string bytes) {
  TValorParametro p;
  p.tipo = TTipoParametro::Bytes;
  p.texto = std::move(bytes);
  return p;
}

// ---- request and reply

TRequisicao EscreveRequisicao(const TServicoInfo& servico, const TOperacaoInfo& op,
                              const std::vector<TValorParametro>& valores,
                              const TRegistroTipos& tipos) {
  const std::string onde = std::string(servico.nome) + "." + op.nome;
  if (static_cast<int>(valores.size()) != op.quantidade)
    throw EContrato(onde + " recebe " + std::to_string(op.quantidade) + " parâmetro(s), não " +
                    std::to_string(valores.size()) + ".");
  TEscritorXml w(TDestinoEscrita::Fio, tipos);
  w.Abre(op.nome, TNs::Servico);
  for (int i = 0; i < op.quantidade; ++i) {
    const TParametroInfo& p = op.parametros[i];
    const TValorParametro& v = valores[i];
    if (v.tipo != p.tipo)
      throw EContrato("O parâmetro " + std::string(p.nome) + " de " + onde +
                      " recebeu um valor de outro tipo.");
    auto outroRegistro = [&](const TRegistro* r) {
      if (r && &r->TipoRegistro() != p.registro)
        throw EContrato("O parâmetro " + std::string(p.nome) + " de " + onde + " recebe " +
                        p.registro->classe + ", não " + r->TipoRegistro().classe + ".");
    };
    switch (p.tipo) {
      case TTipoParametro::Inteiro:
        if (v.inteiro < INT32_MIN || v.inteiro > INT32_MAX)
          throw EContrato("O valor " + std::to_string(v.inteiro) + " não cabe no parâmetro " +
                          p.nome + " (int) de " + onde + ".");
        w.ElementoTexto(p.nome, TNs::Servico, std::to_string(v.inteiro));
        break;
      case TTipoParametro::Logico:
        w.ElementoTexto(p.nome, TNs::Servico, v.logico ? "true" : "false");
        break;
      case TTipoParametro::Texto:
        w.ElementoTexto(p.nome, TNs::Servico, v.texto);
        break;
      case TTipoParametro::Decimal:
        if (v.decimal)
          w.ElementoTexto(p.nome, TNs::Servico, v.decimal->Texto());
        else if (p.anulavel)
          w.ElementoNulo(p.nome, TNs::Servico);
        break;
      case TTipoParametro::DataHora:
        if (v.dataHora)
          w.ElementoTexto(p.nome, TNs::Servico, v.dataHora->Texto());
        else if (p.anulavel)
          w.ElementoNulo(p.nome, TNs::Servico);
        break;
      case TTipoParametro::Enumeracao:
        w.ElementoTexto(p.nome, TNs::Servico,
                        w.NomeEnumeracao(*p.enumeracao, v.inteiro, std::string(p.nome)));
        break;
      case TTipoParametro::Registro:
        outroRegistro(v.registro);
        w.Registro(p.nome, TNs::Servico, v.registro, p.anulavel);
        break;
      case TTipoParametro::ListaRegistros:
        for (const TRegistro* r : v.registros) outroRegistro(r);
        w.ListaRegistros(p.nome, TNs::Servico, p.item, p.registro->ns, v.registros);
        break;
      case TTipoParametro::ListaInteiros:
        w.ListaInteiros(p.nome, TNs::Servico, p.item, v.inteiros);
        break;
      case TTipoParametro::ListaTextos:
        w.ListaTextos(p.nome, TNs::Servico, p.item, v.textos);
        break;
      case TTipoParametro::Bytes:
        // The stream's element holds its bytes as Base64 in the message-stream namespace.
        w.Abre(p.nome, TNs::Servico, TNs::Mensagem);
        w.TextoConteudo(net::Base64Encode(v.texto));
        w.Fecha();
        break;
    }
  }
  w.Fecha();
  TRequisicao r;
  r.segredos = w.Segredos();
  r.corpo = w.Extrai();
  return r;
}

namespace {

xml::Node Filho(xml::Node no, std::string_view nome) {
  for (xml::Node c = no.FirstChild(); c; c = c.NextSibling())
    if (c.IsElement() && c.LocalName() == nome) return c;
  return xml::Node();
}

}  // namespace

std::unique_ptr<TRegistro> LeResposta(const TOperacaoInfo& op, const std::string& envelope,
                                      TLeitura& leitura, const TRegistroTipos& tipos) {
  xml::Document doc;
  try {
    doc.LoadFromString(envelope);
  } catch (const xml::EDOMParseError& e) {
    throw EContrato("Resposta da plataforma de frete ilegível: " + e.Reason() + ".");
  }
  xml::Node raiz = doc.DocumentElement();
  xml::Node corpo = raiz && raiz.LocalName() == "Envelope" ? Filho(raiz, "Body") : xml::Node();
  if (!corpo) throw EContrato("Resposta da plataforma de frete sem envelope SOAP.");
  const std::string nome = op.nome;
  xml::Node resultado = Filho(Filho(corpo, nome + "Response"), nome + "Result");
  if (!resultado) return nullptr;
  return LeNovoRegistro(resultado, *op.resposta, leitura, tipos);
}

// ---- transport and typed calls

THTTPRIO::~THTTPRIO() = default;

bool THTTPRIO::Oferece(const TServicoInfo& servico) const {
  return TRegistroTipos::Global().InterfaceRegistrada(servico.nome);
}

IServicoSoap::~IServicoSoap() = default;

std::unique_ptr<TRegistro> IServicoSoap::Resposta(std::string_view operacao,
                                                  const std::vector<TValorParametro>& v,
                                                  const TTipoRegistro& tipo) {
  std::unique_ptr<TRegistro> r = Chama(operacao, v);
  if (!r)
    throw ESemResposta("A plataforma de frete não devolveu o resultado de " +
                       std::string(operacao) + ".");
  if (&r->TipoRegistro() != &tipo)
    throw EContrato("A resposta de " + std::string(operacao) + " não é um " + tipo.classe + ".");
  return r;
}

void RegistraServico(const TServicoInfo& servico) {
  TRegistroTipos& tipos = TRegistroTipos::Global();
  tipos.RegistraInterface(servico.nome);
  tipos.Registra(*servico.tipos);
}

}  // namespace multicte
