#include "freight/ApisulLog.h"

#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>
#include <sstream>

#include "platform/net/Soap.h"
#include "platform/rtl/Exceptions.h"

namespace apisul {

namespace {

std::string Ambiente(const char* nome, const char* padrao) {
  const char* v = std::getenv(nome);
  return v && *v ? v : padrao;
}

constexpr const char* kModelo = "ApisulLog.Integracao.Modelo";
constexpr const char* kChamada = "ApisulLog.Integracao.Modelo.Chamada";
constexpr const char* kRetorno = "ApisulLog.Modelo.Retorno";
constexpr const char* kIntegracaoRetorno = "ApisulLog.Integracao.Modelo.Retorno";

// The contracts an envelope may carry, with their prefixes.
struct TContrato {
  const char* nome;
  const char* prefixo;
};
constexpr TContrato kContratos[] = {
    {kModelo, "a"}, {kChamada, "b"}, {kRetorno, "c"}, {kIntegracaoRetorno, "d"}};

std::string Prefixo(const char* contrato) {
  for (const TContrato& c : kContratos)
    if (std::string(c.nome) == contrato) return c.prefixo;
  return "a";
}

std::string Local(const char* nome) {
  const char* p = std::strchr(nome, ':');
  return p ? p + 1 : nome;
}

using enum TTipo;

constexpr TMembro kSMP[] = {
    {"AnoSMP", Short, false},
    {"CNPJEmbarcador", String, true},
    {"CNPJTransportadora", String, true},
    {"DataInicioViagem", DateTime, false},
    {"DocumentoControle", String, true},
    {"IdEmitenteEmbarcador", Int, false},
    {"IdEmitenteTransportadora", Int, false},
    {"IdRota", Int, true},
    {"IdSMP", Long, false},
    {"IdTipoOperacao", Short, false},
    {"Manifesto", String, true},
    {"Motoristas", Lista, true, &MotoristaModeloIntegracao},
    {"NomeRota", String, true},
    {"NomeSolicitante", String, true},
    {"NumeroSMP", Int, false},
    {"Observacao", String, true},
    {"Pontos", Lista, true, &SMPPontoModeloIntegracao},
    {"Rastreadores", Lista, true, &RastreadorModeloIntegracao},
    {"Status", String, true},
    {"Veiculos", Lista, true, &VeiculoModeloIntegracao},
};
constexpr TMembro kVeiculo[] = {
    {"ANTT", String, true},
    {"Altura", Int, true},
    {"AnoFabricacao", Short, true},
    {"AnoModelo", Short, true},
    {"Autonomo", Boolean, false},
    {"Capacidade", Int, true},
    {"Chassi", String, true},
    {"Emblemado", Boolean, false},
    {"EmitenteCNPJ", String, true},
    {"Frota", String, true},
    {"IdCor", Short, true},
    {"IdPerfil", Short, true},
    {"IdTipoClassificacao", Short, false},
    {"IdTipoCombustivel", Short, true},
    {"IdTipoFaturamento", UnsignedByte, true},
    {"IdVeiculo", Int, false},
    {"Largura", Int, true},
    {"Marca", String, true},
    {"Modelo", String, true},
    {"Observacao", String, true},
    {"Placa", String, true},
    {"Profundidade", Int, true},
    {"Rastreadores", Lista, true, &RastreadorModeloIntegracao},
    {"Renavam", String, true},
    {"TipoVeiculo", String, true},
    {"VelocidadeMedia", Short, true},
};
constexpr TMembro kRastreador[] = {
    {"EmitenteCNPJ", String, true},
    {"EquipamentoMovel", Boolean, false},
    {"IdFabricante", Int, false},
    {"IdRastreador", Int, false},
    {"IdTipoComunicacao", UnsignedByte, false},
    {"Numero", String, true},
};
constexpr TMembro kMotorista[] = {
    {"Ativo", Boolean, false}, {"DataInclusao", DateTime, true},  {"IdMotorista", Int, false},
    {"IdPais", Int, true},     {"IdTipoDocumento", Short, false}, {"IdTipoMotorista", Short, false},
    {"Nome", String, true},    {"NumeroDocumento", String, true}, {"Sobrenome", String, true},
};
constexpr TMembro kPonto[] = {
    {"Apelido", String, true},
    {"ApelidoRota", String, true},
    {"CEP", String, true},
    {"CNPJ", String, true},
    {"Cargas", Lista, true, &SMPPontoCargaModeloIntegracao},
    {"Cidade", String, true},
    {"CodigoIBGECidade", Int, true},
    {"Coordenadas", Lista, true, &Coordenada},
    {"Documentos", Lista, true, &SMPPontoDocumentoSMPModeloIntegracao},
    {"Endereco", String, true},
    {"Estado", String, true},
    {"IdPontoGeografico", Int, true},
    {"IdSMPPonto", Long, false},
    {"IdTipoPontoSMP", UnsignedByte, false},
    {"Identificador", String, true},
    {"JanelaFinal", DateTime, true},
    {"JanelaInicial", DateTime, true},
    {"NomeRota", String, true},
    {"Pais", String, true},
    {"PrevisaoChegada", DateTime, true},
    {"Raio", Int, true},
    {"Telefone", String, true},
    {"TempoPermanencia", Int, true},
};
constexpr TMembro kCarga[] = {
    {"CNPJRemetente", String, true}, {"IdEmitente", Int, false},     {"IdProjeto", Int, false},
    {"IdSMPPonto", Long, false},     {"IdTipoCarga", Int, false},    {"Projeto", String, true},
    {"TipoCarga", String, true},     {"ValorCarga", Decimal, false},
};
constexpr TMembro kCoordenada[] = {{"Latitude", Double, false}, {"Longitude", Double, false}};
constexpr TMembro kDocumento[] = {
    {"Documento", String, true},
    {"IdTipoDocumentoSMP", UnsignedByte, false},
    {"ListDocumentoSMP", Lista, true, &SMPPontoDocumentoSMPModeloIntegracao},
    {"Valor", Decimal, false},
};
constexpr TMembro kBusca[] = {
    {"AnoSMP", Short, false}, {"IdSMP", Long, false}, {"NumeroSMP", Int, false}};
constexpr TMembro kCancela[] = {{"AnoSMP", Short, false}, {"NumeroSMP", Int, false}};
constexpr TMembro kRetornoModelo[] = {{"MensagensErro", Lista, true, &RetornoMensagem},
                                      {"TransacaoOk", Boolean, false}};
constexpr TMembro kRetornoMensagemModelo[] = {{"MensagensAviso", Lista, true, &RetornoMensagem},
                                              {"MensagensSucesso", Lista, true, &RetornoMensagem}};
constexpr TMembro kMensagem[] = {{"Codigo", Int, false}, {"Mensagem", String, true}};
constexpr TMembro kRetornoInsere[] = {
    {"AnoSMP", Short, false}, {"IdSMP", Long, false}, {"NumeroSMP", Int, false}};
constexpr TMembro kRetornoBusca[] = {{"SMP", Registro, true, &SMPModeloIntegracao}};
constexpr TMembro kRetornoCancela[] = {{"SMPCancelada", Boolean, false}};

const TTipoRegistro BaseModeloIntegracao{"BaseModeloIntegracao", kModelo, nullptr, {}};

// Members of the type and its bases, the bases' first.
std::vector<std::pair<const TTipoRegistro*, const TMembro*>> Membros(const TTipoRegistro& t) {
  std::vector<const TTipoRegistro*> cadeia;
  for (const TTipoRegistro* p = &t; p; p = p->base) cadeia.insert(cadeia.begin(), p);
  std::vector<std::pair<const TTipoRegistro*, const TMembro*>> r;
  for (const TTipoRegistro* p : cadeia)
    for (const TMembro& m : p->membros) r.emplace_back(p, &m);
  return r;
}

}  // namespace

const TTipoRegistro SMPModeloIntegracao{"SMPModeloIntegracao", kModelo, &BaseModeloIntegracao,
                                        kSMP};
const TTipoRegistro VeiculoModeloIntegracao{"VeiculoModeloIntegracao", kModelo,
                                            &BaseModeloIntegracao, kVeiculo};
const TTipoRegistro RastreadorModeloIntegracao{"RastreadorModeloIntegracao", kModelo,
                                               &BaseModeloIntegracao, kRastreador};
const TTipoRegistro MotoristaModeloIntegracao{"MotoristaModeloIntegracao", kModelo,
                                              &BaseModeloIntegracao, kMotorista};
const TTipoRegistro SMPPontoModeloIntegracao{"SMPPontoModeloIntegracao", kModelo,
                                             &BaseModeloIntegracao, kPonto};
const TTipoRegistro SMPPontoCargaModeloIntegracao{"SMPPontoCargaModeloIntegracao", kModelo,
                                                  &BaseModeloIntegracao, kCarga};
const TTipoRegistro Coordenada{"Coordenada", kModelo, nullptr, kCoordenada};
const TTipoRegistro SMPPontoDocumentoSMPModeloIntegracao{
    "SMPPontoDocumentoSMPModeloIntegracao", kModelo, &BaseModeloIntegracao, kDocumento};
const TTipoRegistro BuscaSMPModeloIntegracao{"BuscaSMPModeloIntegracao", kChamada, nullptr, kBusca};
const TTipoRegistro CancelaSMPModeloIntegracao{"CancelaSMPModeloIntegracao", kChamada, nullptr,
                                               kCancela};
const TTipoRegistro RetornoModelo{"RetornoModelo", kRetorno, nullptr, kRetornoModelo};
const TTipoRegistro RetornoMensagemModelo{"RetornoMensagemModelo", kRetorno, &RetornoModelo,
                                          kRetornoMensagemModelo};
const TTipoRegistro RetornoMensagem{"RetornoMensagem", kRetorno, nullptr, kMensagem};
const TTipoRegistro RetornoInsereSMP{"RetornoInsereSMP", kIntegracaoRetorno, &RetornoMensagemModelo,
                                     kRetornoInsere};
const TTipoRegistro RetornoBuscaSMP{"RetornoBuscaSMP", kIntegracaoRetorno, &RetornoModelo,
                                    kRetornoBusca};
const TTipoRegistro RetornoCancelaSMP{"RetornoCancelaSMP", kIntegracaoRetorno, &RetornoModelo,
                                      kRetornoCancela};

TAjustesApisul& TAjustesApisul::Atual() {
  static TAjustesApisul a{
      Ambiente("ZELTA_APISUL_SMP_URL", ""),
      Ambiente("ZELTA_APISUL_NS_SERVICO", "http://tempuri.org/"),
      Ambiente("ZELTA_APISUL_NS_CONTRATOS", "http://schemas.datacontract.org/2004/07/")};
  return a;
}

const TMembro* TRegistro::Membro(const std::string& nome) const {
  for (const auto& [tipo, m] : Membros(*tipo_))
    if (nome == m->nome) return m;
  throw rtl::Exception("Membro " + nome + " não existe em " + tipo_->nome);
}

void TRegistro::Set(const std::string& membro, const std::string& texto) {
  Membro(membro);
  valores_[membro].texto = texto;
}
void TRegistro::SetInt(const std::string& membro, std::int64_t valor) {
  Set(membro, std::to_string(valor));
}
void TRegistro::SetBool(const std::string& membro, bool valor) {
  Set(membro, valor ? "true" : "false");
}
TRegistro& TRegistro::SetRegistro(const std::string& membro, const TTipoRegistro& tipo) {
  Membro(membro);
  TValor& v = valores_[membro];
  v.registros.clear();
  v.registros.push_back(std::make_unique<TRegistro>(tipo));
  return *v.registros.back();
}
TRegistro& TRegistro::Adiciona(const std::string& membro, const TTipoRegistro& tipo) {
  Membro(membro);
  TValor& v = valores_[membro];
  v.registros.push_back(std::make_unique<TRegistro>(tipo));
  return *v.registros.back();
}
bool TRegistro::Presente(const std::string& membro) const {
  return valores_.count(membro) > 0;
}
std::string TRegistro::Texto(const std::string& membro) const {
  auto it = valores_.find(membro);
  return it == valores_.end() ? "" : it->second.texto;
}
std::int64_t TRegistro::Int(const std::string& membro) const {
  const std::string t = Texto(membro);
  return t.empty() ? 0 : std::strtoll(t.c_str(), nullptr, 10);
}
bool TRegistro::Bool(const std::string& membro) const {
  const std::string t = Texto(membro);
  return t == "true" || t == "1";
}
const TRegistro* TRegistro::Registro(const std::string& membro) const {
  auto it = valores_.find(membro);
  return it == valores_.end() || it->second.registros.empty() ? nullptr
                                                              : it->second.registros.front().get();
}
std::vector<const TRegistro*> TRegistro::Lista(const std::string& membro) const {
  std::vector<const TRegistro*> r;
  auto it = valores_.find(membro);
  if (it != valores_.end())
    for (const auto& p : it->second.registros) r.push_back(p.get());
  return r;
}

void TRegistro::Escreve(void* paiBruto,
                        const std::function<std::string(const char*)>& prefixo) const {
  pugi::xml_node& pai = *static_cast<pugi::xml_node*>(paiBruto);
  for (const auto& [tipo, m] : Membros(*tipo_)) {
    auto it = valores_.find(m->nome);
    if (it == valores_.end()) continue;
    pugi::xml_node e = pai.append_child((prefixo(tipo->contrato) + ":" + m->nome).c_str());
    if (m->tipo == TTipo::Registro) {
      if (!it->second.registros.empty()) it->second.registros.front()->Escreve(&e, prefixo);
    } else if (m->tipo == TTipo::Lista) {
      for (const auto& item : it->second.registros) {
        pugi::xml_node i =
            e.append_child((prefixo(item->tipo_->contrato) + ":" + item->tipo_->nome).c_str());
        item->Escreve(&i, prefixo);
      }
    } else {
      e.text().set(it->second.texto.c_str());
    }
  }
}

void TRegistro::Le(const void* noBruto) {
  const pugi::xml_node& no = *static_cast<const pugi::xml_node*>(noBruto);
  for (pugi::xml_node c = no.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    const std::string nome = Local(c.name());
    const TMembro* m = nullptr;
    for (const auto& [tipo, mm] : Membros(*tipo_))
      if (nome == mm->nome) m = mm;
    if (!m) continue;
    const std::string nil = c.attribute("i:nil").as_string(c.attribute("xsi:nil").as_string());
    if (nil == "true") continue;
    if (m->tipo == TTipo::Registro) {
      SetRegistro(m->nome, *m->registro).Le(&c);
    } else if (m->tipo == TTipo::Lista) {
      valores_[m->nome];
      for (pugi::xml_node i = c.first_child(); i; i = i.next_sibling())
        if (i.type() == pugi::node_element) Adiciona(m->nome, *m->registro).Le(&i);
    } else {
      Set(m->nome, c.text().get());
    }
  }
}

std::string EnvelopeSMP(const std::string& operacao, const std::string& parametro, int token,
                        const TRegistro& registro) {
  const TAjustesApisul& a = TAjustesApisul::Atual();
  pugi::xml_document d;
  pugi::xml_node op = d.append_child(operacao.c_str());
  op.append_attribute("xmlns") = a.NamespaceServico.c_str();
  for (const TContrato& c : kContratos)
    op.append_attribute((std::string("xmlns:") + c.prefixo).c_str()) =
        (a.PrefixoContratos + c.nome).c_str();
  op.append_child("token").text().set(token);
  pugi::xml_node p = op.append_child(parametro.c_str());
  registro.Escreve(&p, [](const char* contrato) { return Prefixo(contrato); });
  std::ostringstream os;
  d.save(os, "", pugi::format_raw | pugi::format_no_declaration);
  return net::BuildSoapEnvelope(net::TSoapVersion::Soap11, os.str());
}

namespace {

class TServicoSMP : public ISMP {
 public:
  TServicoSMP(std::string endereco, THTTPRIO* transporte)
      : endereco_(std::move(endereco)), transporte_(transporte) {
    if (!transporte_) {
      proprio_ = std::make_unique<THTTPRIO>();
      transporte_ = proprio_.get();
    }
  }
  std::unique_ptr<TRegistro> InsereSMP(int token, const TRegistro& smp) override {
    return Chama("InsereSMP", "smp", token, smp, RetornoInsereSMP);
  }
  std::unique_ptr<TRegistro> BuscaSMP(int token, const TRegistro& busca) override {
    return Chama("BuscaSMP", "buscaSMPModeloIntegracao", token, busca, RetornoBuscaSMP);
  }
  std::unique_ptr<TRegistro> CancelaSMP(int token, const TRegistro& cancela) override {
    return Chama("CancelaSMP", "cancelaSMPModeloIntegracao", token, cancela, RetornoCancelaSMP);
  }

 private:
  std::unique_ptr<TRegistro> Chama(const std::string& operacao, const std::string& parametro,
                                   int token, const TRegistro& registro,
                                   const TTipoRegistro& retorno) {
    const std::string envelope = EnvelopeSMP(operacao, parametro, token, registro);
    if (transporte_->OnBeforeExecute) transporte_->OnBeforeExecute(envelope);
    net::THttpRequest rq;
    rq.Url = endereco_;
    const net::TSoapReply r =
        net::SoapCall(rq, net::TSoapVersion::Soap11,
                      TAjustesApisul::Atual().NamespaceServico + "ISMP/" + operacao, envelope);
    if (r.IsFault) throw net::ESoapFault(r.Fault);
    if (r.StatusCode < 200 || r.StatusCode > 299)
      throw rtl::Exception("O serviço SMP da Apisul respondeu HTTP " +
                           std::to_string(r.StatusCode));
    return LeRetornoSMP(r.Envelope, operacao, retorno);
  }
  std::string endereco_;
  THTTPRIO* transporte_;
  std::unique_ptr<THTTPRIO> proprio_;
};

}  // namespace

std::unique_ptr<TRegistro> LeRetornoSMP(const std::string& envelope, const std::string& operacao,
                                        const TTipoRegistro& retorno) {
  pugi::xml_document d;
  if (!d.load_string(net::SoapBodyXml(envelope).c_str()))
    throw rtl::Exception("Resposta ilegível do serviço SMP da Apisul");
  pugi::xml_node wrapper = d.first_child();
  pugi::xml_node resultado;
  for (pugi::xml_node c = wrapper.first_child(); c; c = c.next_sibling())
    if (Local(c.name()) == operacao + "Result") resultado = c;
  if (!resultado) throw rtl::Exception("Resposta sem " + operacao + "Result do serviço SMP");
  auto lido = std::make_unique<TRegistro>(retorno);
  lido->Le(&resultado);
  return lido;
}

std::unique_ptr<ISMP> NewSMPServiceProxy(bool useWSDL, const std::string& endereco,
                                         THTTPRIO* transporte) {
  const std::string destino = endereco.empty() ? TAjustesApisul::Atual().Endereco : endereco;
  if (destino.empty())
    throw rtl::Exception(
        "Endereço do serviço SMP da Apisul não configurado. Informe-o nas configurações da "
        "integração antes de enviar.");
  if (useWSDL) throw rtl::Exception("A descrição do serviço SMP não é lida por esta versão.");
  return std::make_unique<TServicoSMP>(destino, transporte);
}

}  // namespace apisul
