#include "finance/slipengine/BltCobranca.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "finance/slipengine/BltCob001.h"
#include "finance/slipengine/BltCob004.h"
#include "finance/slipengine/BltCob021.h"
#include "finance/slipengine/BltCob033.h"
#include "finance/slipengine/BltCob094.h"
#include "finance/slipengine/BltCob104.h"
#include "finance/slipengine/BltCob212.h"
#include "finance/slipengine/BltCob224.h"
#include "finance/slipengine/BltCob237.h"
#include "finance/slipengine/BltCob246.h"
#include "finance/slipengine/BltCob275.h"
#include "finance/slipengine/BltCob329.h"
#include "finance/slipengine/BltCob341.h"
#include "finance/slipengine/BltCob347.h"
#include "finance/slipengine/BltCob356.h"
#include "finance/slipengine/BltCob399.h"
#include "finance/slipengine/BltCob409.h"
#include "finance/slipengine/BltCob422.h"
#include "finance/slipengine/BltCob453.h"
#include "finance/slipengine/BltCob457.h"
#include "finance/slipengine/BltCob479.h"
#include "finance/slipengine/BltCob604.h"
#include "finance/slipengine/BltCob643.h"
#include "finance/slipengine/BltCob653.h"
#include "finance/slipengine/BltCob707.h"
#include "finance/slipengine/BltCob745.h"
#include "finance/slipengine/BltCob748.h"
#include "finance/slipengine/BltCob756.h"
#include "finance/slipengine/BltRegrasComuns.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Rounding.h"

// --- fixed-width text helpers ---

namespace {

// Next code point of UTF-8 text; a stray byte counts as one character.
char32_t ProximoCaractere(const std::string& s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  if (extra == 0) return c;
  char32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}

char CaractereDeCampo(char32_t cp) {
  if (cp >= 'a' && cp <= 'z') return static_cast<char>(cp - 32);
  if (cp >= 32 && cp <= 126) return cp == '?' ? ' ' : static_cast<char>(cp);
  if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) cp -= 0x20;  // small accented to capital
  if (cp >= 192 && cp <= 196) return 'A';
  if (cp == 199) return 'C';
  if (cp >= 200 && cp <= 203) return 'E';
  if (cp >= 204 && cp <= 207) return 'I';
  if (cp == 209) return 'N';
  if (cp >= 210 && cp <= 214) return 'O';
  if (cp >= 217 && cp <= 220) return 'U';
  return ' ';
}

bool ASCIIAlfanumerico(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::string FormatarCampo(const std::string& texto, int largura, bool alinharEsquerda,
                          char preenchimento) {
  if (!ASCIIAlfanumerico(preenchimento)) preenchimento = ' ';
  if (preenchimento >= 'a' && preenchimento <= 'z')
    preenchimento = static_cast<char>(preenchimento - 32);
  size_t ini = 0, fim = texto.size();
  while (ini < fim && static_cast<unsigned char>(texto[ini]) <= ' ') ++ini;
  while (fim > ini && static_cast<unsigned char>(texto[fim - 1]) <= ' ') --fim;

  size_t w = largura > 0 ? static_cast<size_t>(largura) : 0;
  // Plain ASCII, the usual case, maps character by character straight into
  // its place in the field.
  bool ascii = true;
  for (size_t i = ini; i < fim && ascii; ++i) ascii = static_cast<unsigned char>(texto[i]) < 0x80;
  if (ascii && w <= 64) {
    static const auto kAscii = [] {
      std::array<char, 128> t{};
      for (int c = 0; c < 128; ++c)
        t[static_cast<size_t>(c)] = CaractereDeCampo(static_cast<char32_t>(c));
      return t;
    }();
    char buf[64];
    size_t n = fim - ini;
    size_t de = ini, para = 0, copiar = n;
    if (n >= w) {
      if (!alinharEsquerda) de = fim - w;
      copiar = w;
    } else {
      para = alinharEsquerda ? 0 : w - n;
      for (size_t k = 0; k < w - n; ++k) buf[alinharEsquerda ? n + k : k] = preenchimento;
    }
    for (size_t k = 0; k < copiar; ++k)
      buf[para + k] = kAscii[static_cast<unsigned char>(texto[de + k])];
    return std::string(buf, w);
  }

  std::string campo;
  campo.reserve(fim - ini > w ? fim - ini : w);
  for (size_t i = ini; i < fim;) {
    unsigned char c = static_cast<unsigned char>(texto[i]);
    if (c < 0x80) {
      campo += CaractereDeCampo(c);
      ++i;
    } else {
      campo += CaractereDeCampo(ProximoCaractere(texto, i));
    }
  }
  if (campo.size() == w) return campo;
  if (campo.size() > w) {
    if (alinharEsquerda)
      campo.resize(w);
    else
      campo.erase(0, campo.size() - w);
    return campo;
  }
  if (alinharEsquerda) return campo.append(w - campo.size(), preenchimento);
  campo.insert(0, w - campo.size(), preenchimento);
  return campo;
}

std::string FormatarMascara(const std::string& mascaraCompleta, const std::string& texto) {
  // Split off the flags at the first unescaped ";".
  std::string mascara, flags;
  for (size_t i = 0; i < mascaraCompleta.size(); ++i) {
    char c = mascaraCompleta[i];
    if (c == '\\' && i + 1 < mascaraCompleta.size()) {
      mascara += c;
      mascara += mascaraCompleta[++i];
    } else if (c == ';') {
      flags = mascaraCompleta.substr(i + 1);
      break;
    } else {
      mascara += c;
    }
  }
  bool comLiterais = !flags.empty() && flags[0] != '0';
  char branco = '_';
  size_t p = flags.find(';');
  if (p != std::string::npos && p + 1 < flags.size()) branco = flags[p + 1];

  bool alinharDireita = !mascara.empty() && mascara[0] == '!';
  if (alinharDireita) mascara.erase(0, 1);
  auto ehEntrada = [](char c) { return std::string("09#LlAaCc").find(c) != std::string::npos; };

  // Mask positions: input or literal.
  struct Posicao {
    bool entrada;
    char literal;
  };
  std::vector<Posicao> posicoes;
  for (size_t i = 0; i < mascara.size(); ++i) {
    char c = mascara[i];
    if (c == '\\' && i + 1 < mascara.size()) {
      posicoes.push_back({false, mascara[++i]});
    } else if (c == '<' || c == '>') {
      continue;
    } else {
      posicoes.push_back({ehEntrada(c), c});
    }
  }

  std::string resultado;
  if (comLiterais) {
    // The text carries the literals: one text character per mask position.
    size_t k = 0;
    for (const Posicao& pos : posicoes) {
      if (pos.entrada)
        resultado += k < texto.size() ? texto[k] : branco;
      else
        resultado += pos.literal;
      ++k;
    }
    return resultado;
  }
  size_t entradas = 0;
  for (const Posicao& pos : posicoes) entradas += pos.entrada;
  size_t vazias = alinharDireita && texto.size() < entradas ? entradas - texto.size() : 0;
  size_t k = 0;
  for (const Posicao& pos : posicoes) {
    if (!pos.entrada) {
      resultado += pos.literal;
    } else if (vazias > 0) {
      resultado += branco;
      --vazias;
    } else {
      resultado += k < texto.size() ? texto[k++] : branco;
    }
  }
  return resultado;
}

std::string RemoverZerosEsquerda(const std::string& texto) {
  for (size_t i = 0; i < texto.size(); ++i) {
    char c = texto[i];
    if (c == '-' || (c >= '1' && c <= '9')) return texto.substr(i);
  }
  return "";
}

// --- bank rule-set registry ---

namespace {

void RegistrarBancosPadrao(std::map<std::string, std::unique_ptr<TBltRegrasBanco>>& tabela) {
  auto registrar = [&tabela](std::unique_ptr<TBltRegrasBanco> r) {
    std::string codigo = r->Codigo();
    tabela[codigo] = std::move(r);
  };
  registrar(std::make_unique<TBltBanco001>());
  registrar(std::make_unique<TBltBanco004>());
  registrar(std::make_unique<TBltBanco021>());
  registrar(std::make_unique<TBltBanco033>());
  registrar(std::make_unique<TBltBanco094>());
  registrar(std::make_unique<TBltBanco104>());
  registrar(std::make_unique<TBltBanco212>());
  registrar(std::make_unique<TBltBanco224>());
  registrar(std::make_unique<TBltBanco237>());
  registrar(std::make_unique<TBltBanco246>());
  registrar(std::make_unique<TBltBanco275>());
  registrar(std::make_unique<TBltBanco329>());
  registrar(std::make_unique<TBltBanco341>());
  registrar(std::make_unique<TBltBanco347>());
  registrar(std::make_unique<TBltBanco356>());
  registrar(std::make_unique<TBltBanco399>());
  registrar(std::make_unique<TBltBanco409>());
  registrar(std::make_unique<TBltBanco422>());
  registrar(std::make_unique<TBltBanco453>());
  registrar(std::make_unique<TBltBanco457>());
  registrar(std::make_unique<TBltBanco479>());
  registrar(std::make_unique<TBltBanco604>());
  registrar(std::make_unique<TBltBanco643>());
  registrar(std::make_unique<TBltBanco653>());
  registrar(std::make_unique<TBltBanco707>());
  registrar(std::make_unique<TBltBanco745>());
  registrar(std::make_unique<TBltBanco748>());
  registrar(std::make_unique<TBltBanco756>());
}

// Three-digit codes are also indexed by number: a barcode looks its bank up
// every time.
int IndiceNumerico(const std::string& codigo) {
  if (codigo.size() != 3) return -1;
  int n = 0;
  for (char c : codigo) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

struct TRegistro {
  std::mutex trava;
  std::map<std::string, std::unique_ptr<TBltRegrasBanco>> tabela;
  std::array<const TBltRegrasBanco*, 1000> porNumero{};
  TRegistro() {
    RegistrarBancosPadrao(tabela);
    for (const auto& [codigo, regras] : tabela) Indexar(codigo, regras.get());
  }
  void Indexar(const std::string& codigo, const TBltRegrasBanco* regras) {
    int n = IndiceNumerico(codigo);
    if (n >= 0) porNumero[static_cast<size_t>(n)] = regras;
  }
};

TRegistro& Registro() {
  static TRegistro registro;
  return registro;
}

// The code named in messages: the engine has no rules for 229 and reports it
// as its collecting bank, 237.
std::string CodigoDaMensagem(const std::string& codigo) {
  return codigo == "229" ? "237" : codigo;
}

const TBltRegrasBanco& RegrasPara(const std::string& codigo, TOperacaoBanco operacao,
                                  const char* semRegras, const char* semOperacao,
                                  const std::string& codigoMensagem) {
  const TBltRegrasBanco* regras = ProcurarRegrasBanco(codigo);
  if (!regras) throw rtl::Exception(FormatarMensagem(semRegras, {codigoMensagem}));
  if (!regras->Oferece(operacao))
    throw rtl::Exception(FormatarMensagem(semOperacao, {codigoMensagem}));
  return *regras;
}

}  // namespace

void RegistrarRegrasBanco(std::unique_ptr<TBltRegrasBanco> regras) {
  TRegistro& r = Registro();
  std::lock_guard<std::mutex> lock(r.trava);
  std::string codigo = regras->Codigo();
  r.Indexar(codigo, regras.get());
  r.tabela[codigo] = std::move(regras);
}

const TBltRegrasBanco* ProcurarRegrasBanco(const std::string& codigo) {
  TRegistro& r = Registro();
  std::lock_guard<std::mutex> lock(r.trava);
  int n = IndiceNumerico(codigo);
  if (n >= 0) return r.porNumero[static_cast<size_t>(n)];
  auto it = r.tabela.find(codigo);
  return it == r.tabela.end() ? nullptr : it->second.get();
}

bool TBltRegrasBanco::GerarRemessa(TBltCobranca&, rtl::TStringList&) const {
  throw rtl::Exception(
      FormatarMensagem("Geração de arquivo remessa não está disponível para o banco %s - %s",
                       {Codigo(), GetNomeBanco()}));
}

bool TBltRegrasBanco::LerRetorno(TBltCobranca&, const rtl::TStringList&) const {
  throw rtl::Exception(
      FormatarMensagem("Processamento de arquivo retorno não está disponível para o banco %s - %s",
                       {Codigo(), GetNomeBanco()}));
}

// --- title model ---

void TBltBanco::SetCodigo(const std::string& valor) {
  std::string codigo = CampoZeros(valor, 3);
  if (codigo == "000") codigo.clear();
  if (codigo != codigo_) codigo_ = codigo;
}

std::string TBltBanco::Digito() const {
  if (codigo_.empty()) return "";
  return CalcularModulo11(codigo_, 9, false);
}

std::string TBltBanco::Nome() const {
  std::string codigo = CampoZeros(codigo_, 3);
  return RegrasPara(codigo, TOperacaoBanco::GetNomeBanco, "O banco %s não está disponível",
                    "O nome do banco %s não está disponível", codigo)
      .GetNomeBanco();
}

void TBltContaBancaria::Assign(const TBltContaBancaria& o) {
  Banco.Assign(o.Banco);
  CodigoAgencia = o.CodigoAgencia;
  DigitoAgencia = o.DigitoAgencia;
  PostoAgencia = o.PostoAgencia;
  NumeroConta = o.NumeroConta;
  DigitoConta = o.DigitoConta;
  NomeCliente = o.NomeCliente;
  TipoConta = o.TipoConta;
  UsoBanco = o.UsoBanco;
  TipoContrato = o.TipoContrato;
  NumeroContrato = o.NumeroContrato;
  DigitoContrato = o.DigitoContrato;
}

void TBltPessoa::Assign(const TBltPessoa& o) {
  TipoInscricao = o.TipoInscricao;
  NumeroCPFCGC = o.NumeroCPFCGC;
  Nome = o.Nome;
  RazaoSocial = o.RazaoSocial;
  Endereco.Assign(o.Endereco);
  ContaBancaria.Assign(o.ContaBancaria);
  EnderecoCedente = o.EnderecoCedente;
}

void TBltCedente::Assign(const TBltCedente& o) {
  TBltPessoa::Assign(o);
  CodigoConvenio = o.CodigoConvenio;
  CodigoCedente = o.CodigoCedente;
  DigitoCodigoCedente = o.DigitoCodigoCedente;
  LinhaDigitavelRecibPagador = o.LinhaDigitavelRecibPagador;
  Cedente7posicoes = o.Cedente7posicoes;
}

void TBltTitulo::Assign(const TBltTitulo& o) {
  if (&o == this) return;
  TipoOcorrencia = o.TipoOcorrencia;
  OcorrenciaOriginal = o.OcorrenciaOriginal;
  MotivoRejeicaoComando = o.MotivoRejeicaoComando;
  Cedente.Assign(o.Cedente);
  Sacado.Assign(o.Sacado);
  LocalPagamento = o.LocalPagamento;
  SeuNumero = o.SeuNumero;
  NossoNumero = o.NossoNumero;
  NumeroDocumento = o.NumeroDocumento;
  Carteira = o.Carteira;
  AceiteDocumento = o.AceiteDocumento;
  ImprimeComprovanteEntrega = o.ImprimeComprovanteEntrega;
  ImprimeFichaRegistro = o.ImprimeFichaRegistro;
  EspecieDocumento = o.EspecieDocumento;
  DataProcessamento = o.DataProcessamento;
  DataDocumento = o.DataDocumento;
  DataVencimento = o.DataVencimento;
  DataOcorrencia = o.DataOcorrencia;
  DataCredito = o.DataCredito;
  DataAbatimento = o.DataAbatimento;
  DataDesconto = o.DataDesconto;
  DataMoraJuros = o.DataMoraJuros;
  DataProtesto = o.DataProtesto;
  DataBaixa = o.DataBaixa;
  ValorDocumento = o.ValorDocumento;
  DescontoAbatimento = o.DescontoAbatimento;
  ValorCobrado = o.ValorCobrado;
  ValorDespesaCobranca = o.ValorDespesaCobranca;
  ValorAbatimento = o.ValorAbatimento;
  ValorDesconto = o.ValorDesconto;
  ValorMoraJuros = o.ValorMoraJuros;
  ValorIOF = o.ValorIOF;
  ValorOutrasDespesas = o.ValorOutrasDespesas;
  ValorOutrosCreditos = o.ValorOutrosCreditos;
  Instrucoes = o.Instrucoes;
  TipoIdentificadorBoleto = o.TipoIdentificadorBoleto;
  CobrancaRegistrada = o.CobrancaRegistrada;
  Parcela = o.Parcela;
  EmissaoBoleto = o.EmissaoBoleto;
  SacadoAvalista.Assign(o.SacadoAvalista);
  GeraObsevacaoPadraoVariaveis = o.GeraObsevacaoPadraoVariaveis;
}

std::string TBltTitulo::CalcularDigitoNossoNumero() const {
  std::string codigo = CampoZeros(Cedente.ContaBancaria.Banco.Codigo(), 3);
  return RegrasPara(codigo, TOperacaoBanco::CalcularDigitoNossoNumero,
                    "Os boletos para o banco %s não estão disponíveis",
                    "O cálculo do dígito do nosso número para o banco %s não está disponível",
                    CodigoDaMensagem(codigo))
      .CalcularDigitoNossoNumero(*this);
}

TBltCobCodBar TBltTitulo::CodigoBarra() {
  std::string banco = CampoZeros(Cedente.ContaBancaria.Banco.Codigo(), 3);
  std::string bancoMensagem = CodigoDaMensagem(banco);

  // The barcode has four digits for the factor and ten for the value in
  // cents; anything wider would shift the free field and make it unreadable.
  std::string fator = CalcularFatorVencimento(DataVencimento);
  if (fator.size() > 4 || fator[0] == '-')
    throw rtl::Exception("A data de vencimento " + DataTexto(DataVencimento) +
                         " está fora do intervalo que o código de barras representa.");
  fator = CampoZeros(fator, 4);
  double centavos = std::round(rtl::RoundDecimal(ValorDocumento, 2) * 100.0);
  if (centavos < 0 || centavos > 9999999999.0)
    throw rtl::Exception("O valor do documento (R$ " + FormatarValor(ValorDocumento) +
                         ") não cabe no código de barras: o valor deve estar entre R$ 0,00 e "
                         "R$ 99.999.999,99.");
  char valor[11] = "0000000000";
  for (long long n = static_cast<long long>(centavos), k = 9; n > 0; n /= 10, --k)
    valor[k] = static_cast<char>('0' + n % 10);

  const TBltRegrasBanco& regras = RegrasPara(
      banco, TOperacaoBanco::GetCampoLivreCodigoBarra,
      "Os boletos para o banco %s não estão disponíveis",
      "A geração de código de barras para títulos do banco %s não está disponível", bancoMensagem);
  std::string campoLivre = regras.GetCampoLivreCodigoBarra(*this);

  std::string t;
  t.reserve(44);
  t.append(bancoMensagem).append("9").append(fator).append(valor).append(campoLivre);
  ChaveASBACE = Cedente.ContaBancaria.Banco.Codigo() == "021" ? campoLivre : std::string();
  std::string dv = CalcularModulo11(t, 9, false);
  if (dv == "0") dv = "1";
  t.insert(4, dv);
  return TBltCobCodBar(std::move(t));
}

std::string TBltTitulo::ModuloHsbc(const std::string& Valor1, const std::string& Valor2,
                                   const std::string& Valor3) const {
  auto ler = [](std::string s) {
    for (char& c : s)
      if (c == ',') c = '.';
    std::string aparado = Aparado(s);
    char* fim = nullptr;
    double v = std::strtod(aparado.c_str(), &fim);
    if (aparado.empty() || *fim != '\0' || aparado.find_first_of("eExXnN") != std::string::npos)
      throw rtl::EConvertError("'" + aparado + "' não é um número válido");
    return v;
  };
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", ler(Valor1) + ler(Valor2) + ler(Valor3));
  std::string r = buf;
  for (char& c : r)
    if (c == '.') c = ',';
  return r;
}

// --- title list ---

void TBltTituloList::VerificarIndice(int Index, bool permiteFim) const {
  if (Index < 0 || Index > Count() || (Index == Count() && !permiteFim))
    throw rtl::Exception("List index out of bounds (" + std::to_string(Index) + ")");
}

int TBltTituloList::Add(const TBltTitulo& ATitulo) {
  auto novo = std::make_unique<TBltTitulo>();
  novo->Assign(ATitulo);
  itens_.push_back(std::move(novo));
  return Count() - 1;
}

void TBltTituloList::Insert(int Index, std::unique_ptr<TBltTitulo> ATitulo) {
  VerificarIndice(Index, true);
  itens_.insert(itens_.begin() + Index, std::move(ATitulo));
}

void TBltTituloList::SetItem(int Index, std::unique_ptr<TBltTitulo> ATitulo) {
  VerificarIndice(Index, false);
  itens_[static_cast<size_t>(Index)] = std::move(ATitulo);
}

TBltTitulo& TBltTituloList::GetItem(int Index) const {
  VerificarIndice(Index, false);
  return *itens_[static_cast<size_t>(Index)];
}

int TBltTituloList::IndexOf(const TBltTitulo* ATitulo) const {
  for (int i = 0; i < Count(); ++i)
    if (itens_[static_cast<size_t>(i)].get() == ATitulo) return i;
  return -1;
}

int TBltTituloList::Remove(const TBltTitulo* ATitulo) {
  int i = IndexOf(ATitulo);
  if (i >= 0) itens_.erase(itens_.begin() + i);
  return i;
}

// --- remittance and return files ---

bool TBltCobranca::GerarRemessa() {
  if (Titulos.Count() == 0)
    throw rtl::Exception(
        "Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia");
  rtl::TStringList remessa;
  if (TipoMovimento != tmRemessa && TipoMovimento != tmRemessaTeste) TipoMovimento = tmRemessa;
  std::string codigo = CampoZeros(Titulos[0].Cedente.ContaBancaria.Banco.Codigo(), 3);
  const TBltRegrasBanco& regras =
      RegrasPara(codigo, TOperacaoBanco::GerarRemessa,
                 "Processamento de arquivos remessa / retorno para o banco %s não está disponível",
                 "A geração de arquivo remessa para o banco %s não está disponível", codigo);
  bool gravar = regras.GerarRemessa(*this, remessa);
  if (gravar) {
    std::ofstream arquivo(NomeArquivo, std::ios::binary | std::ios::trunc);
    if (!arquivo) throw rtl::Exception("Não foi possível criar o arquivo " + NomeArquivo);
    for (const std::string& linha : remessa) arquivo << TextoParaArquivo(linha) << "\r\n";
    arquivo.close();
    if (!arquivo) throw rtl::Exception("Erro ao gravar o arquivo " + NomeArquivo);
  }
  return gravar;
}

bool TBltCobranca::LerRetorno() {
  Titulos.Clear();
  if (!std::filesystem::is_regular_file(NomeArquivo))
    throw rtl::Exception(FormatarMensagem("O arquivo %s não foi localizado", {NomeArquivo}));
  std::ifstream arquivo(NomeArquivo, std::ios::binary);
  if (!arquivo) throw rtl::Exception("Não foi possível abrir o arquivo " + NomeArquivo);
  std::stringstream conteudo;
  conteudo << arquivo.rdbuf();
  rtl::TStringList retorno;
  std::string texto = conteudo.str();
  retorno.SetText(texto);
  if (retorno.Count() < 3) return false;

  const std::string& primeira = retorno[0];
  std::string codigo;
  if (primeira.size() == 240) {
    LayoutArquivo = laCNAB240;
    if (primeira[142] != '2')
      throw rtl::Exception(NomeArquivo +
                           " não é um arquivo de retorno de cobrança com layout CNAB240");
    codigo = primeira.substr(0, 3);
  } else if (primeira.size() == 400) {
    LayoutArquivo = laCNAB400;
    if (primeira.compare(0, 19, "02RETORNO01COBRANCA") != 0)
      throw rtl::Exception(NomeArquivo +
                           " não é um arquivo de retorno de cobrança com layout CNAB400");
    codigo = primeira.substr(76, 3);
  } else {
    LayoutArquivo = laOutro;
    throw rtl::Exception(NomeArquivo +
                         " não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400");
  }
  TipoMovimento = tmRetorno;
  const TBltRegrasBanco& regras =
      RegrasPara(codigo, TOperacaoBanco::LerRetorno,
                 "Processamento de arquivos remessa / retorno para o banco %s não está disponível",
                 "O processamento de arquivo retorno do banco %s não está disponível", codigo);
  regras.LerRetorno(*this, retorno);
  return true;
}

// --- plain-text report ---

namespace {

std::string TextoOcorrencia(TTipoOcorrencia t) {
  switch (t) {
    case toRemessaRegistrar:
      return "Registrar o título no banco";
    case toRemessaBaixar:
      return "Baixar o título no banco";
    case toRemessaDebitarEmConta:
      return "Debitar em conta";
    case toRemessaConcederAbatimento:
      return "Conceder abatimento";
    case toRemessaCancelarAbatimento:
      return "Cancelar abatimento";
    case toRemessaConcederDesconto:
      return "Conceder desconto";
    case toRemessaCancelarDesconto:
      return "Cancelar desconto";
    case toRemessaAlterarVencimento:
      return "Alterar vencimento";
    case toRemessaProtestar:
      return "Protestar o título";
    case toRemessaCancelarInstrucaoProtesto:
      return "Cancelar instrução de protesto";
    case toRemessaDispensarJuros:
      return "Dispensar juros";
    case toRemessaAlterarNomeEnderecoSacado:
      return "Alterar nome e endereço do sacado";
    case toRemessaOutrasOcorrencias:
      return "Outras ocorrências de remessa";
    case toRetornoRegistroConfirmado:
      return "Registro do título foi confirmado";
    case toRetornoRegistroRecusado:
      return "Registro do título foi recusado";
    case toRetornoComandoRecusado:
      return "Comando recusado";
    case toRetornoLiquidado:
      return "O título foi liquidado";
    case toRetornoBaixado:
      return "O título foi baixado";
    case toRetornoRecebimentoInstrucaoBaixar:
      return "Recebimento de instrução para baixar título";
    case toRetornoBaixaOuLiquidacaoEstornada:
      return "Baixa / liquidação estornada";
    case toRetornoTituloEmSer:
      return "Título em ser";
    case toRetornoRecebimentoInstrucaoConcederAbatimento:
      return "Recebimento de instrução para conceder abatimento";
    case toRetornoAbatimentoConcedido:
      return "Abatimento concedido";
    case toRetornoRecebimentoInstrucaoCancelarAbatimento:
      return "Recebimento de instrução para cancelar abatimento";
    case toRetornoAbatimentoCancelado:
      return "Abatimento cancelado";
    case toRetornoRecebimentoInstrucaoConcederDesconto:
      return "Recebimento de instrução para conceder desconto";
    case toRetornoDescontoConcedido:
      return "Desconto concedido";
    case toRetornoRecebimentoInstrucaoCancelarDesconto:
      return "Recebimento de instrução para cancelar desconto";
    case toRetornoDescontoCancelado:
      return "Desconto cancelado";
    case toRetornoRecebimentoInstrucaoAlterarDados:
      return "Recebimento de instrução para alterar dados";
    case toRetornoDadosAlterados:
      return "Dados alterados";
    case toRetornoRecebimentoInstrucaoAlterarVencimento:
      return "Recebimento de instrução para alterar vencimento";
    case toRetornoVencimentoAlterado:
      return "Vencimento alterado";
    case toRetornoRecebimentoInstrucaoProtestar:
      return "Recebimento de instrução para protestar título";
    case toRetornoProtestado:
      return "Título protestado";
    case toRetornoRecebimentoInstrucaoSustarProtesto:
      return "Recebimento de instrução para sustar protesto";
    case toRetornoProtestoSustado:
      return "Protesto sustado";
    case toRetornoDebitoEmConta:
      return "Debitado em conta";
    case toRetornoRecebimentoInstrucaoAlterarNomeSacado:
      return "Recebimento de instrução para alterar nome do sacado";
    case toRetornoNomeSacadoAlterado:
      return "Nome do sacado alterado";
    case toRetornoRecebimentoInstrucaoAlterarEnderecoSacado:
      return "Recebimento instrução para alterar endereço do sacado";
    case toRetornoEnderecoSacadoAlterado:
      return "Endereço do sacado alterado";
    case toRetornoEncaminhadoACartorio:
      return "Título encaminhado para cartório";
    case toRetornoRetiradoDeCartorio:
      return "Título retirado do cartório";
    case toRetornoRecebimentoInstrucaoDispensarJuros:
      return "Recebimento de instrucão para dispensar juros";
    case toRetornoJurosDispensados:
      return "Juros dispensados";
    case toRetornoManutencaoTituloVencido:
      return "Manutenção de título vencido";
    case toRetornoRecebimentoInstrucaoAlterarTipoCobranca:
      return "Recebimento de instrução para alterar tipo de cobrança";
    case toRetornoTipoCobrancaAlterado:
      return "Tipo de cobrança alterado";
    case toRetornoDespesasProtesto:
      return "Despesas com protesto";
    case toRetornoDespesasSustacaoProtesto:
      return "Despesas com sustação de protesto";
    case toRetornoProtestoOuSustacaoEstornado:
      return "Protesto ou sustação estornado";
    case toRetornoDebitoTarifas:
      return "Débito de tarifas";
    case toRetornoOutrasOcorrencias:
      return "Outra ocorrência de retorno";
    default:
      return "Outra ocorrência não identificada";
  }
}

std::string DataCurta(rtl::TDateTime data) {
  return DataTexto(rtl::DateOf(data));
}

void BlocoPessoa(rtl::TStringList& r, const TBltPessoa& p, const TBltCedente* cedente) {
  switch (p.TipoInscricao) {
    case tiPessoaFisica:
      r.Add(" Nome / CPF      : " + p.Nome + " / " +
            FormatarMascara("!###\\.###\\.###\\.###\\-##;0; ", p.NumeroCPFCGC));
      break;
    case tiPessoaJuridica:
      r.Add(" Nome / CNPJ     : " + p.Nome + " / " +
            FormatarMascara("!##\\.###\\.###\\/####\\-##;0; ", p.NumeroCPFCGC));
      break;
    default:
      r.Add(" Nome / Inscrição: " + p.Nome + " / " + p.NumeroCPFCGC);
  }
  const TBltEndereco& e = p.Endereco;
  std::string endereco =
      e.Rua + e.Numero + e.Complemento + e.Bairro + e.Cidade + e.Estado.Texto() + e.CEP.Texto();
  if (!EmBranco(endereco))
    r.Add(" Endereço        : " + e.Rua + " " + e.Numero + " " + e.Complemento + " - " + e.Bairro +
          " - " + e.Cidade + " - " + e.Estado.Texto() + " - " +
          FormatarMascara("#####\\-###;0; ", e.CEP));  // all eight digits of the CEP
  const TBltContaBancaria& c = p.ContaBancaria;
  if (!EmBranco(c.Banco.Codigo()))
    r.Add(" Banco/Ag./Conta : " + c.Banco.Codigo() + "-" + c.Banco.Digito() + " - " +
          c.Banco.Nome() + " / " + Aparado(c.CodigoAgencia) + " / " + Aparado(c.NumeroConta) + "-" +
          Aparado(c.DigitoConta));
  if (cedente && !EmBranco(cedente->CodigoCedente + cedente->DigitoCodigoCedente))
    r.Add(" Código cedente  : " + Aparado(cedente->CodigoCedente) + "-" +
          Aparado(cedente->DigitoCodigoCedente));
}

}  // namespace

rtl::TStringList TBltCobranca::GerarRelatorio() const {
  const std::string igual(80, '='), traco(80, '-');
  rtl::TStringList r;
  r.Add(igual);
  r.Add("");
  r.Add("Nome do arquivo  : " + NomeArquivo);
  r.Add("Número do arquivo: " + std::to_string(NumeroArquivo));
  r.Add("Data do arquivo  : " + DataTexto(DataArquivo));
  static const char* const kLayouts[] = {"CNAB240", "CNAB400", "Outro"};
  r.Add(std::string("Layout do arquivo: ") + kLayouts[LayoutArquivo]);
  static const char* const kMovimentos[] = {"Remessa", "Retorno", "Remessa - Teste",
                                            "Retorno - Teste", "Outro"};
  r.Add(std::string("Tipo de movimento: ") + kMovimentos[TipoMovimento]);
  r.Add("");
  r.Add(igual);

  auto data = [](const TBltTitulo&, rtl::TDateTime d) { return d.Value != 0; };
  for (int i = 0; i < Titulos.Count(); ++i) {
    const TBltTitulo& t = Titulos[i];
    r.Add("");
    r.Add("Tipo ocorrência  : " + TextoOcorrencia(t.TipoOcorrencia));
    if (!EmBranco(t.MotivoRejeicaoComando)) r.Add("Motivo rejeição  : " + t.MotivoRejeicaoComando);
    if (!EmBranco(t.SeuNumero)) r.Add("Seu número       : " + t.SeuNumero);
    if (!EmBranco(t.NossoNumero)) {
      std::string nn = t.NossoNumero;
      if (t.Cedente.ContaBancaria.ImprimirDigitoBoleto == 1) nn += "-" + t.DigitoNossoNumero();
      r.Add("Nosso número     : " + nn);
    }
    if (!EmBranco(t.Carteira)) r.Add("Carteira         : " + t.Carteira);
    if (!EmBranco(t.NumeroDocumento)) r.Add("Número documento : " + t.NumeroDocumento);
    if (data(t, t.DataDocumento)) r.Add("Data documento   : " + DataCurta(t.DataDocumento));
    if (data(t, t.DataVencimento)) r.Add("Data vencimento  : " + DataCurta(t.DataVencimento));
    if (data(t, t.DataOcorrencia)) r.Add("Data ocorrência  : " + DataCurta(t.DataOcorrencia));
    if (data(t, t.DataCredito)) r.Add("Data crédito     : " + DataCurta(t.DataCredito));
    r.Add("Valor documento  : " + FormatarValor(t.ValorDocumento));
    if (t.ValorDespesaCobranca > 0)
      r.Add("Despesa cobrança : " + FormatarValor(t.ValorDespesaCobranca));
    if (data(t, t.DataAbatimento)) r.Add("Abatimento até   : " + DataCurta(t.DataAbatimento));
    if (t.ValorAbatimento > 0) r.Add("Valor abatimento : " + FormatarValor(t.ValorAbatimento));
    if (t.ValorDesconto > 0) {
      if (data(t, t.DataDesconto)) {
        r.Add("Desconto até     : " + DataCurta(t.DataDesconto));
        r.Add("Vr. desconto/dia : " + FormatarValor(t.ValorDesconto));
      } else {
        r.Add("Valor desconto   : " + FormatarValor(t.ValorDesconto));
      }
    }
    if (t.ValorMoraJuros > 0) {
      if (data(t, t.DataMoraJuros)) {
        r.Add("Juros a partir de: " + DataCurta(t.DataMoraJuros));
        r.Add("Valor juros/dia  : " + FormatarValor(t.ValorMoraJuros));
      } else {
        r.Add("Valor mora/juros : " + FormatarValor(t.ValorMoraJuros));
      }
    }
    if (t.ValorOutrosCreditos > 0)
      r.Add("Outros acréscimos: " + FormatarValor(t.ValorOutrosCreditos));
    if (t.ValorIOF > 0) r.Add("Valor IOF        : " + FormatarValor(t.ValorIOF));
    if (data(t, t.DataCredito))
      r.Add("Valor do crédito : " +
            FormatarValor(t.ValorDocumento - t.ValorDespesaCobranca - t.ValorAbatimento -
                          t.ValorDesconto + t.ValorMoraJuros + t.ValorOutrosCreditos -
                          t.ValorOutrasDespesas));
    if (data(t, t.DataProtesto)) r.Add("Protestar em     : " + DataCurta(t.DataProtesto));
    if (data(t, t.DataBaixa)) r.Add("Baixar em        : " + DataCurta(t.DataBaixa));
    r.Add("CEDENTE");
    BlocoPessoa(r, t.Cedente, &t.Cedente);
    r.Add("SACADO");
    BlocoPessoa(r, t.Sacado, nullptr);
    if (!EmBranco(t.Instrucoes.Text())) {
      r.Add("<INSTRUÇÕES>     :");
      r.Add(t.Instrucoes.Text());
    }
    r.Add("");
    r.Add(traco);
  }
  return r;
}
