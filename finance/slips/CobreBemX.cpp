#include "finance/slips/CobreBemX.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "finance/slipengine/BltBoleto.h"
#include "platform/rtl/ComObj.h"

namespace {

// Members the component publishes, by object.
const std::set<std::string> kMembrosConta = {
    "CodigoAgencia",
    "NumeroContaCorrente",
    "CodigoCedente",
    "InicioNossoNumero",
    "FimNossoNumero",
    "ProximoNossoNumero",
    "PadroesBoleto.PadroesBoletoEmail.SMTP.Servidor",
    "PadroesBoleto.PadroesBoletoEmail.SMTP.Porta",
    "PadroesBoleto.PadroesBoletoEmail.SMTP.Usuario",
    "PadroesBoleto.PadroesBoletoEmail.SMTP.Senha",
    "PadroesBoleto.PadroesBoletoEmail.URLImagensCodigoBarras",
    "PadroesBoleto.PadroesBoletoEmail.URLLogotipo",
    "PadroesBoleto.PadroesBoletoEmail.PadroesEmail.Assunto",
    "PadroesBoleto.PadroesBoletoEmail.PadroesEmail.EmailFrom.Endereco",
    "PadroesBoleto.PadroesBoletoEmail.PadroesEmail.EmailFrom.Nome",
    "PadroesBoleto.PadroesBoletoEmail.PadroesEmail.FormaEnvio",
    "PadroesBoleto.PadroesBoletoImpresso.CaminhoImagensCodigoBarras",
    "PadroesBoleto.PadroesBoletoImpresso.ArquivoLogotipo",
    "PadroesBoleto.PadroesBoletoImpresso.MargemSuperior",
    "PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto",
    "PadroesBoleto.PadroesBoletoImpresso.HTMLReciboPersonalizado"};
const std::set<std::string> kMembrosDocumento = {"NumeroDocumento",
                                                 "NomeSacado",
                                                 "CPFSacado",
                                                 "CNPJSacado",
                                                 "EnderecoSacado",
                                                 "BairroSacado",
                                                 "CidadeSacado",
                                                 "EstadoSacado",
                                                 "CepSacado",
                                                 "DataDocumento",
                                                 "DataVencimento",
                                                 "DataProcessamento",
                                                 "ValorDocumento",
                                                 "ValorJurosDiaAtraso",
                                                 "PercentualJurosDiaAtraso",
                                                 "valorMultaAtraso",
                                                 "PercentualMultaAtraso",
                                                 "ValorDesconto",
                                                 "ValorOutrosAcrescimos",
                                                 "PadroesBoleto.Demonstrativo",
                                                 "PadroesBoleto.InstrucoesCaixa",
                                                 "ControleProcessamentoDocumento.Imprime",
                                                 "ControleProcessamentoDocumento.EnviaEmail",
                                                 "ControleProcessamentoDocumento.GravaRemessa",
                                                 "NossoNumero",
                                                 "CalculaDacNossoNumero"};
const std::set<std::string> kMembrosEmail = {"Nome", "Endereco"};

std::shared_ptr<TRegistroCobreBemX>& Atual() {
  static auto registro = std::make_shared<TRegistroCobreBemX>();
  return registro;
}

[[noreturn]] void Desconhecido(const std::string& membro) {
  throw rtl::EOleError("Nome desconhecido: " + membro);
}

// A bag of members under a prefix of the recording.
class TObjetoGravado : public rtl::TObjetoAutomacao {
 public:
  TObjetoGravado(std::shared_ptr<TRegistroCobreBemX> registro, std::string prefixo,
                 const std::set<std::string>& membros)
      : registro_(std::move(registro)), prefixo_(std::move(prefixo)), membros_(membros) {}

  rtl::Variant Get(const std::string& membro) override {
    if (!membros_.count(membro)) Desconhecido(membro);
    auto it = valores_.find(membro);
    return it == valores_.end() ? rtl::Variant() : it->second;
  }
  void Set(const std::string& membro, const rtl::Variant& valor) override {
    if (!membros_.count(membro)) Desconhecido(membro);
    valores_[membro] = valor;
    const bool segredo = membro.ends_with(".Senha");
    registro_->Membros.emplace_back(prefixo_ + membro, segredo ? rtl::Variant("****") : valor);
  }
  std::shared_ptr<rtl::TObjetoAutomacao> Chama(const std::string& metodo,
                                               const std::vector<rtl::Variant>&) override {
    Desconhecido(metodo);
  }
  const std::map<std::string, rtl::Variant>& Valores() const { return valores_; }

 protected:
  std::shared_ptr<TRegistroCobreBemX> registro_;
  std::string prefixo_;
  const std::set<std::string>& membros_;
  std::map<std::string, rtl::Variant> valores_;
};

class TDocumento : public TObjetoGravado {
 public:
  TDocumento(std::shared_ptr<TRegistroCobreBemX> registro, int numero)
      : TObjetoGravado(std::move(registro), "Documento[" + std::to_string(numero) + "].",
                       kMembrosDocumento) {}
  std::shared_ptr<rtl::TObjetoAutomacao> Chama(const std::string& metodo,
                                               const std::vector<rtl::Variant>&) override {
    if (metodo != "EnderecosEmailSacado.Add") Desconhecido(metodo);
    registro_->Metodos.push_back(prefixo_ + metodo);
    emails_.push_back(std::make_shared<TObjetoGravado>(
        registro_, prefixo_ + "EnderecosEmailSacado[" + std::to_string(emails_.size() + 1) + "].",
        kMembrosEmail));
    return emails_.back();
  }

  // One slip on our layout with what the document carries.
  void Imprime() const {
    TBoleto boleto;
    auto texto = [&](const char* membro) {
      auto it = valores_.find(membro);
      return it == valores_.end() || it->second.IsNull() ? std::string() : it->second.AsString();
    };
    const std::string documento =
        texto("CNPJSacado").empty() ? texto("CPFSacado") : texto("CNPJSacado");
    const std::pair<const char*, std::string> campos[] = {
        {"txtSacadoNome", texto("NomeSacado")},
        {"txtSacadoCPFCGC", documento},
        {"txtSacadoRuaNumeroComplemento", texto("EnderecoSacado")},
        {"txtSacadoCEPBairroCidadeEstado", texto("CepSacado") + " " + texto("BairroSacado") + " " +
                                               texto("CidadeSacado") + " " + texto("EstadoSacado")},
        {"txtNumeroDocumento", texto("NumeroDocumento")},
        {"txtDataDocumento", texto("DataDocumento")},
        {"txtDataVencimento", texto("DataVencimento")},
        {"txtDataProcessamento", texto("DataProcessamento")},
        {"txtValorDocumento", texto("ValorDocumento")},
        {"txtNossoNumero", texto("NossoNumero")},
        {"txtInstrucoes", texto("PadroesBoleto.InstrucoesCaixa")}};
    for (TSecaoBoleto secao : {sbEntrega, sbRecibo, sbRegistro, sbCompensacao})
      for (const auto& [nome, valor] : campos)
        if (print::TReportElement* e = boleto.Controle(nome, secao)) e->Text = valor;
    boleto.Imprimir();
  }

 private:
  std::vector<std::shared_ptr<TObjetoGravado>> emails_;
};

class TContaCorrente : public TObjetoGravado {
 public:
  explicit TContaCorrente(std::shared_ptr<TRegistroCobreBemX> registro)
      : TObjetoGravado(std::move(registro), "", kMembrosConta) {}

  rtl::Variant Get(const std::string& membro) override {
    if (membro == "MascaraNossoNumero") return rtl::Variant(kMascaraNossoNumeroCobreBemX);
    return TObjetoGravado::Get(membro);
  }
  std::shared_ptr<rtl::TObjetoAutomacao> Chama(const std::string& metodo,
                                               const std::vector<rtl::Variant>&) override {
    registro_->Metodos.push_back(metodo);
    if (metodo == "DocumentosCobranca.Clear") {
      documentos_.clear();
      return nullptr;
    }
    if (metodo == "DocumentosCobranca.Add") {
      documentos_.push_back(std::make_shared<TDocumento>(registro_, ++criados_));
      return documentos_.back();
    }
    if (metodo == "ImprimeBoletosSemPreview") {
      for (const auto& d : documentos_) {
        d->Imprime();
        ++registro_->Impressos;
      }
      return nullptr;
    }
    Desconhecido(metodo);
  }

 private:
  std::vector<std::shared_ptr<TDocumento>> documentos_;
  int criados_ = 0;
};

}  // namespace

rtl::Variant TRegistroCobreBemX::Valor(const std::string& membro) const {
  for (auto it = Membros.rbegin(); it != Membros.rend(); ++it)
    if (it->first == membro) return it->second;
  return rtl::Variant();
}

bool TRegistroCobreBemX::Escrito(const std::string& membro) const {
  return std::any_of(Membros.begin(), Membros.end(),
                     [&](const auto& m) { return m.first == membro; });
}

TRegistroCobreBemX& RegistroCobreBemX() {
  return *Atual();
}

void RegistraCobreBemX() {
  rtl::RegistraObjetoAutomacao("CobreBemX.ContaCorrente", [] {
    Atual() = std::make_shared<TRegistroCobreBemX>();
    return std::make_shared<TContaCorrente>(Atual());
  });
}
