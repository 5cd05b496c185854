// The printed slip of a title: filling the layouts, preview, printing, PDF and page pictures.
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "finance/slipengine/BltBoleto.h"
#include "finance/slipengine/BltCobranca.h"
#include "finance/slipengine/BltRegrasComuns.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/print/ReportRender.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {

using print::TReportElement;

constexpr TSecaoBoleto kSecoes[] = {sbEntrega, sbRecibo, sbRegistro, sbCompensacao};

// An unset date prints an empty box.
std::string Data(rtl::TDateTime data) {
  return data.Value == 0 ? "" : rtl::FormatDateTime("dd/mm/yyyy", data);
}

std::string Reais(double valor) {
  return "R$ " + FormatarValor(valor);
}

std::string ValorSePositivo(double valor) {
  return valor > 0 ? FormatarValor(valor) : "";
}

// A nosso número must be a number above zero; text that is no number at all is a conversion
// error, as anywhere else a number is read.
void VerificarNossoNumero(const std::string& nossoNumero) {
  const std::string n = rtl::Trim(nossoNumero);
  bool zero = true;
  for (char c : n) {
    if (c < '0' || c > '9')
      throw rtl::EConvertError("'" + nossoNumero + "' não é um número inteiro válido");
    zero = zero && c == '0';
  }
  if (zero) throw rtl::Exception("Nosso Número em branco ou Inválido (" + nossoNumero + ")!");
}

class TPreenchimento {
 public:
  TPreenchimento(TBltTitulo& t, TBoleto& b)
      : t_(t),
        b_(b),
        m_(b.Regras()),
        conta_(t.Cedente.ContaBancaria),
        codigo_(conta_.Banco.Codigo()),
        banco_(BancoBoleto(codigo_, conta_.BancoCorrespondente)) {}

  void Executar() {
    Padroes();
    VerificarNossoNumero(t_.NossoNumero);
    nossoNumero_ = m_.NossoNumeroComDigito && conta_.ImprimirDigitoBoleto == 1
                       ? t_.NossoNumero + "-" + t_.DigitoNossoNumero()
                       : t_.NossoNumero;
    carteira_ = t_.Carteira;
    FormatarPeloBanco();
    Instrucoes();
    nomeBanco_ = conta_.Banco.Nome();
    b_.Relatorio.Title =
        m_.PrefixoTitulo + t_.NumeroDocumento + "  " + nomeBanco_ + " - Sacado: " + t_.Sacado.Nome;
    // Every "CHAVE ASBACE: " box shows the key of this title, not of the last one built.
    if (m_.CodigoBarraAntes) CodigoBarra();
    b_.Secao(sbEntrega).Visible = t_.ImprimeComprovanteEntrega == aSim;
    b_.Secao(sbRegistro).Visible = t_.ImprimeFichaRegistro == tSim;
    for (TSecaoBoleto s : kSecoes) Secao(s);
    const std::string linha = CodigoBarra().LinhaDigitavel();
    Texto("txtLinhaDigitavel", sbCompensacao, linha);
    if (TReportElement* e = b_.Controle("txtLinhaDigitavel4")) e->Text = linha;
    DesenharCodigoBarras(b_, CodigoBarra().GetBarras());
  }

 private:
  void Padroes() {
    const std::string agenciaCodigo = conta_.CodigoAgencia + "/" + t_.Cedente.CodigoCedente;
    switch (m_.Agencia) {
      case TAgenciaPadrao::AgenciaCodigoMenos399:
        agencia_ = codigo_ == "399" ? t_.Cedente.CodigoCedente : agenciaCodigo;
        break;
      case TAgenciaPadrao::AgenciaCodigo:
        agencia_ = agenciaCodigo;
        break;
      case TAgenciaPadrao::SoCodigoCedente:
        agencia_ = t_.Cedente.CodigoCedente;
        break;
    }
  }

  // A bank without rules, or whose rules print nothing differently, keeps the defaults.
  void FormatarPeloBanco() {
    const TBltRegrasBanco* regras = ProcurarRegrasBanco(CampoZeros(codigo_, 3));
    if (regras && regras->Oferece(TOperacaoBanco::FormatarBoleto))
      regras->FormatarBoleto(t_, agencia_, nossoNumero_, carteira_, especie_, usoBanco_);
  }

  void Instrucoes() {
    const bool primeiro329 =
        m_.Instrucoes == TOrdemInstrucoes::Banco329PrimeiroEFiduciario && codigo_ == "329";
    if (primeiro329) InstrucoesDoTitulo();
    if (t_.GeraObsevacaoPadraoVariaveis == 1) InstrucoesPadrao();
    if (!primeiro329) InstrucoesDoTitulo();
    if (m_.Instrucoes != TOrdemInstrucoes::PadraoInstrucoes && conta_.BancoCorrespondente == "320")
      Fiduciario();
  }

  void InstrucoesDoTitulo() {
    for (const std::string& linha : t_.Instrucoes) instrucoes_.Add(linha);
  }

  void InstrucoesPadrao() {
    if (t_.DataProtesto.Value != 0) instrucoes_.Add("Protestar em " + Data(t_.DataProtesto));
    if (t_.ValorAbatimento != 0)
      instrucoes_.Add("Conceder abatimento de " + Reais(t_.ValorAbatimento) +
                      " para pagamento até " +
                      Data(t_.DataAbatimento.Value != 0 ? t_.DataAbatimento : t_.DataVencimento));
    if (t_.ValorDesconto != 0)
      instrucoes_.Add(t_.DataDesconto.Value != 0
                          ? "Conceder desconto de " + Reais(t_.ValorDesconto) +
                                " para pagamento até " + Data(t_.DataDesconto)
                          : "Conceder desconto de " + Reais(t_.ValorDesconto));
    if (t_.ValorMoraJuros != 0)
      instrucoes_.Add(t_.DataMoraJuros.Value != 0
                          ? "Cobrar juros de " + Reais(t_.ValorMoraJuros) +
                                " por dia de atraso para pagamento a partir de " +
                                Data(t_.DataMoraJuros)
                          : "Cobrar juros de " + Reais(t_.ValorMoraJuros) + " por dia de atraso");
  }

  // Titles the bank bought from the payee: the payer must not pay the payee directly.
  void Fiduciario() {
    const TBltCedente& c = t_.Cedente;
    const TBltEndereco& e = c.Endereco;
    instrucoes_.Add("Titulo cedido fiduciariamente, não pagar diretamente a " + c.RazaoSocial);
    instrucoes_.Add(c.RazaoSocial + " CNPJ: " + c.NumeroCPFCGC);
    instrucoes_.Add(e.Rua + ", " + e.Numero + " - " + e.CEP.Texto() + " " + e.Bairro + " " +
                    e.Cidade + " " + e.Estado.Texto());
  }

  const TBltCobCodBar& CodigoBarra() {
    if (!codigoBarra_) codigoBarra_ = t_.CodigoBarra();
    return *codigoBarra_;
  }

  TReportElement* Controle(const char* base, TSecaoBoleto s) { return b_.Controle(base, s); }

  void Texto(const char* base, TSecaoBoleto s, const std::string& texto) {
    if (TReportElement* e = Controle(base, s)) e->Text = texto;
  }

  void Mostrar(const char* base, TSecaoBoleto s, bool visivel) {
    if (TReportElement* e = Controle(base, s)) e->Visible = visivel;
  }

  std::string NomeCedente(TSecaoBoleto s) const {
    const std::string nome = rtl::AnsiUpperCase(t_.Cedente.Nome);
    const std::string& correspondente = conta_.BancoCorrespondente;
    const std::string& cnpj = t_.Cedente.NumeroCPFCGC;
    auto porCorrespondente = [&](bool com637) {
      if (correspondente == "707") return nome + " / BANCO DAYCOVAL S.A";
      if (com637 && correspondente == "637" && !cnpj.empty()) return nome + "      CNPJ: " + cnpj;
      return nome;
    };
    switch (m_.NomeCedente) {
      case TRegraNomeCedente::Correspondentes:
        return porCorrespondente(s != sbEntrega);
      case TRegraNomeCedente::NomeComRegrasNaFicha:
        return s == sbRegistro ? porCorrespondente(true) : nome;
      case TRegraNomeCedente::CorrespondenteOuCNPJ:
        if (correspondente == "707") return nome + " / BANCO DAYCOVAL S.A";
        return cnpj.empty() ? nome : nome + " CNPJ: " + cnpj;
    }
    return nome;
  }

  std::string InscricaoSacado() const {
    const TBltPessoa& p = t_.Sacado;
    switch (p.TipoInscricao) {
      case tiPessoaFisica:
        return "CPF: " + FormatarMascara("!000\\.000\\.000\\-00;0; ", p.NumeroCPFCGC);
      case tiPessoaJuridica:
        return "CNPJ: " + FormatarMascara("!00\\.000\\.000\\/0000\\-00;0; ", p.NumeroCPFCGC);
      case tiOutro:
        break;
    }
    return p.NumeroCPFCGC;
  }

  void Logo(TSecaoBoleto s) {
    const char* logo = m_.Logo ? m_.Logo : banco_.Logo;
    bool nome = m_.TemNomeBanco && (!logo || (m_.Logo ? m_.NomeComLogo : banco_.NomeMantido));
    if (s == sbEntrega && !m_.Logo && !banco_.LogoNoComprovante) {
      logo = nullptr;  // the delivery receipt has no such picture: the spot stays empty
      nome = false;
    }
    Mostrar("imgLogo", s, logo != nullptr);
    Mostrar("shpLogo", s, logo != nullptr);
    if (logo) Texto("imgLogo", s, logo);
    TReportElement* e = Controle("txtNomeBanco", s);
    if (!e) return;
    e->Visible = nome;
    e->Text = nome ? nomeBanco_ : "";
    if (nome && logo) {  // beside the picture
      e->Left = 21;
      e->Width = 24;
      e->Font.Size = banco_.TamanhoNome;
    } else if (nome) {
      e->Font.Size = m_.Logo ? 8 : banco_.TamanhoNome;
    }
  }

  void Secao(TSecaoBoleto s) {
    const bool ficha = s != sbEntrega;
    const TRegraValores valores = m_.Valores;
    const bool semRegistro = valores == TRegraValores::SemRegistro;
    const bool excecoes = valores == TRegraValores::ExcecoesBanco;
    const bool itauSemRegistro = excecoes && codigo_ == "341" && t_.CobrancaRegistrada == 0;

    Logo(s);
    Texto("txtCodigoBanco", s,
          m_.CodigoDigito || !banco_.CodigoImpresso ? codigo_ + "-" + conta_.Banco.Digito()
                                                    : banco_.CodigoImpresso);
    const char* legendaLocal = m_.LegendaLocal ? m_.LegendaLocal : banco_.LegendaLocal;
    Texto("lblLocalPagamento", s,
          legendaLocal ? legendaLocal
                       : "Local de Pagamento (Pagável preferencialmente em qualquer Agência " +
                             nomeBanco_ + ")");
    Texto("txtLocalPagamento", s,
          codigo_ == "409" ? t_.LocalPagamento : rtl::AnsiUpperCase(t_.LocalPagamento));
    if (ficha)
      if (TReportElement* e = Controle("txtLocalPagamento", s))
        e->Font.Size = m_.TamanhoLocal > 0 ? m_.TamanhoLocal : codigo_ == "001" ? 7 : 8;
    Texto("txtDataVencimento", s, Data(t_.DataVencimento));
    Texto("txtNomeCedente", s, NomeCedente(s));
    Texto("txtAgenciaCodigoCedente", s, agencia_);
    Texto("txtNumeroDocumento", s, t_.NumeroDocumento);
    Texto("txtDataProcessamento", s, semRegistro ? "" : Data(rtl::Date()));
    Texto("txtNossoNumero", s, nossoNumero_);
    Texto("txtEspecieMoeda", s,
          m_.EspecieMoeda    ? m_.EspecieMoeda
          : codigo_ == "399" ? "REAL"
                             : "R$");
    Texto("txtValorDocumento", s, FormatarValor(t_.ValorDocumento));
    Texto("txtSacadoNome", s, rtl::AnsiUpperCase(t_.Sacado.Nome));
    if (!ficha) return;

    EnderecoCedente(s);
    Texto("txtDataDocumento", s, Data(t_.DataDocumento));
    Texto("txtCIP", s, conta_.CIP);
    Texto("txtEspecieDocumento", s,
          semRegistro                    ? ""
          : excecoes && codigo_ == "399" ? "PD"
                                         : especie_);
    Texto("txtAceite", s, semRegistro ? "" : t_.AceiteDocumento == adSim ? "S" : "N");
    Texto("txtUsoBanco", s, usoBanco_);
    std::string carteira = carteira_;
    if (itauSemRegistro)
      carteira.clear();
    else if (valores != TRegraValores::SemExcecoes && codigo_ == "033" && carteira_ == "101")
      carteira = "RCR";
    Texto("txtCarteira", s, carteira);
    Texto("txtQuantidadeMoeda", s, "");
    Texto("txtValorMoeda", s, "");

    Texto("lblInstrucoes", s, LegendaInstrucoes(s));
    Texto("txtInstrucoes", s, instrucoes_.Text());
    Texto("txtValorDescontoAbatimento", s,
          itauSemRegistro ? "" : ValorSePositivo(t_.DescontoAbatimento));
    Texto("txtValorDescontoAbatimentoB", s, "");
    Texto("txtValorMoraMulta", s, "");
    Texto("txtValorMoraMultaB", s, itauSemRegistro ? "" : ValorSePositivo(t_.ValorOutrosCreditos));
    Texto("txtValorCobrado", s, itauSemRegistro ? "" : ValorSePositivo(t_.ValorCobrado));
    if (itauSemRegistro) {
      Texto("lblValorDescontoAbatimentoB", s, "");
      Texto("lblValorMoraMultaB", s, "");
    }

    const TBltEndereco& e = t_.Sacado.Endereco;
    Texto("txtSacadoCPFCGC", s, InscricaoSacado());
    Texto("txtSacadoRuaNumeroComplemento", s,
          rtl::AnsiUpperCase(e.Rua + ", " + e.Numero + "   " + e.Complemento));
    Texto("txtSacadoCEPBairroCidadeEstado", s,
          rtl::AnsiUpperCase(FormatarMascara("00000-000;0; ", e.CEP) + "    " + e.Bairro + "    " +
                             e.Cidade + "    " + e.Estado.Texto()));
    Texto("txtCodigoBaixa", s,
          semRegistro || (excecoes && codigo_ == "399" && t_.CobrancaRegistrada == 0)
              ? ""
              : nossoNumero_);

    const TBltPessoa& avalista = t_.SacadoAvalista;
    const bool temAvalista = !avalista.Nome.empty();
    Texto("lblSacadoAvalistaNome", s, temAvalista ? "Sacador / Avalista " : "");
    Texto("txtSacadoAvalistaNome", s, temAvalista ? rtl::AnsiUpperCase(avalista.Nome) : "");
    Texto("txtSacadoAvalistaCPFCGC", s,
          temAvalista
              ? "CNPJ: " + FormatarMascara("!00\\.000\\.000\\/0000\\-00;0; ", avalista.NumeroCPFCGC)
              : "");

    if (s == sbRecibo) CabecaRecibo();
    const std::string chave = "CHAVE ASBACE: " + t_.ChaveASBACE;
    for (const char* nome : {"txtChaveASBACE1", "txtChaveASBACE2", "txtChaveASBACE3"})
      if (TReportElement* c = b_.Controle(nome)) c->Text = chave;
    Texto("txtParcela", s, t_.Parcela);
    if (s == sbRecibo) {
      Texto("txtCedenteRuaNumeroComplementoBairro", s, t_.Cedente.Endereco.Rua);
      Texto("txtCedenteCEPEstado", s, t_.Cedente.Endereco.Complemento);
    }
  }

  // A one-line payee address goes under the name, which moves up to make room.
  void EnderecoCedente(TSecaoBoleto s) {
    const std::string& endereco = t_.Cedente.EnderecoCedente;
    Texto("txtEnderecoCedente", s, endereco);
    Mostrar("txtEnderecoCedente", s, !endereco.empty());
    if (endereco.empty()) return;
    if (TReportElement* nome = Controle("txtNomeCedente", s)) {
      nome->Top = 18.3;
      nome->Height = 2.8;
      nome->Font.Size = 7;
    }
  }

  std::string LegendaInstrucoes(TSecaoBoleto s) const {
    const bool avalista = conta_.BoletoResponsabilidade == "S";
    if (m_.Legenda == TLegendaInstrucoes::Texto) {
      if (!avalista) return "Instruções (Texto de Responsabilidade do Beneficiário)";
      return s == sbRegistro ? "Instruções (Texto de Responsabilidade do Sacador/Avalista.)"
                             : "Instruções (Texto de Responsabilidade do Sacador/Avalista)";
    }
    return avalista ? "Instruções (Todas as informações deste bloqueto são de exclusiva "
                      "responsabilidade do Sacador/Avalista.)"
                    : "Instruções (Todas as informações deste bloqueto são de exclusiva "
                      "responsabilidade do beneficiário.)";
  }

  void CabecaRecibo() {
    const bool linha = m_.LinhaNoRecibo && t_.Cedente.LinhaDigitavelRecibPagador == "1";
    Mostrar("lblReciboPagador", sbRecibo, linha);
    Mostrar("lblReciboSacado", sbRecibo, !linha);
    Mostrar("txtLinhaDigitavel", sbRecibo, linha);
    Texto("txtLinhaDigitavel", sbRecibo, linha ? CodigoBarra().LinhaDigitavel() : "");
  }

  TBltTitulo& t_;
  TBoleto& b_;
  const TRegrasModelo& m_;
  const TBltContaBancaria& conta_;
  const std::string codigo_;
  const TBancoBoleto& banco_;
  std::string agencia_, nossoNumero_, carteira_, especie_, usoBanco_, nomeBanco_;
  rtl::TStringList instrucoes_;
  std::optional<TBltCobCodBar> codigoBarra_;
};

std::unique_ptr<TBoleto> BoletoPreenchido(TBltTitulo& t) {
  switch (t.ModeloBoleto()) {
    case TModeloBoleto::BoletoSemRegistro: {
      auto b = std::make_unique<TBoletoSemRegistro>();
      t.PreencherBoletoSemRegistro(*b);
      return b;
    }
    case TModeloBoleto::Boleto104: {
      auto b = std::make_unique<TBoleto104>();
      t.PreencherBoleto104(*b);
      return b;
    }
    case TModeloBoleto::Boleto021: {
      auto b = std::make_unique<TBoleto021>();
      t.PreencherBoleto021(*b);
      return b;
    }
    case TModeloBoleto::Boleto:
      break;
  }
  auto b = std::make_unique<TBoleto>();
  t.PreencherBoleto(*b);
  return b;
}

std::string Digitos(const std::string& texto) {
  std::string d;
  for (char c : texto)
    if (c >= '0' && c <= '9') d += c;
  return d;
}

// Written under a name of its own beside the final one, readable by this user only, and
// renamed over the final one only when whole: a reader never finds half a slip, and a failed
// write leaves nothing behind.
void GravarPdf(const print::TReportDocument& doc, const std::string& arquivo) {
  std::string modelo = arquivo + ".XXXXXX";
  const int fd = ::mkstemp(modelo.data());
  if (fd < 0)
    throw rtl::Exception("Não foi possível criar o arquivo " + arquivo + ": " +
                         std::strerror(errno));
  ::close(fd);
  try {
    GravadorPdfBoleto()(doc, modelo);
    std::error_code ec;
    std::filesystem::rename(modelo, arquivo, ec);
    if (ec)
      throw rtl::Exception("Não foi possível gravar o arquivo " + arquivo + ": " + ec.message());
  } catch (...) {
    std::error_code ec;
    std::filesystem::remove(modelo, ec);
    throw;
  }
}

TBltImagem ParaImagem(print::TImagemPB&& pb) {
  TBltImagem imagem;
  imagem.Largura = pb.Largura;
  imagem.Altura = pb.Altura;
  imagem.Pixels = std::move(pb.Pixels);
  return imagem;
}

}  // namespace

TModeloBoleto TBltTitulo::ModeloBoleto() const {
  const std::string& banco = Cedente.ContaBancaria.Banco.Codigo();
  if (banco == "399" && CobrancaRegistrada == 0) return TModeloBoleto::BoletoSemRegistro;
  if (banco == "104") return TModeloBoleto::Boleto104;
  if (banco == "021") return TModeloBoleto::Boleto021;
  return TModeloBoleto::Boleto;
}

void TBltTitulo::PreencherBoleto(TBoleto& ABoleto) {
  TPreenchimento(*this, ABoleto).Executar();
}

void TBltTitulo::PreencherBoleto104(TBoleto104& ABoleto) {
  TPreenchimento(*this, ABoleto).Executar();
}

void TBltTitulo::PreencherBoleto021(TBoleto021& ABoleto) {
  TPreenchimento(*this, ABoleto).Executar();
}

void TBltTitulo::PreencherBoletoSemRegistro(TBoletoSemRegistro& ABoleto) {
  TPreenchimento(*this, ABoleto).Executar();
}

void TBltTitulo::Visualizar() {
  BoletoPreenchido(*this)->Visualizar();
}

void TBltTitulo::Imprimir() {
  BoletoPreenchido(*this)->Imprimir();
}

std::string TBltTitulo::GerarPDF(const std::string& Operacao, const std::string& OrigemGeracao,
                                 rtl::TStringList& MensagemInstrucao) {
  // Document numbers may hold "/": the name is made a plain file name of the folder.
  const std::string arquivo =
      DiretorioTemporario() + NomeArquivoValido("Tit" + NossoNumero + NumeroDocumento +
                                                Digitos(rtl::DateTimeToStr(rtl::Now())) + ".pdf");
  std::unique_ptr<TBoleto> boleto = BoletoPreenchido(*this);
  MensagemInstrucao = boleto->InstrucoesRecibo();
  if (OrigemGeracao != "A") SelecionarImpressoraPDF(*boleto);
  const print::TReportDocument doc = boleto->Preparar();
  GravarPdf(doc, arquivo);
  if (!Operacao.empty() && Operacao[0] == 'I')
    print::ImprimeRelatorio(doc, boleto->Impressora);
  else if (!Operacao.empty() && Operacao[0] == 'V')
    print::MostraRelatorio(doc);
  return arquivo;
}

TBltImagem TBltTitulo::ImagemBoleto() {
  TBoleto boleto;
  PreencherBoleto(boleto);
  const print::TReportDocument doc = boleto.Preparar();
  return ParaImagem(print::PageBitmap(doc.Pages.at(0), 96));
}

TBltImagem TBltTitulo::ImagemFichaCompensacao() {
  TBltImagem pagina = ImagemBoleto();
  print::TImagemPB p;
  p.Largura = pagina.Largura;
  p.Altura = pagina.Altura;
  p.Pixels = std::move(pagina.Pixels);
  // At 96 pixels per inch the compensation slip of an A4 page starts 720 pixels down.
  return ParaImagem(print::StretchCopy(p, 35, 720, 762, p.Altura, p.Largura, p.Altura - 719));
}
