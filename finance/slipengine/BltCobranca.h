#pragma once
// The bank-slip engine: one slip ("title") with its payee, payer and
// guarantor, the bank rule sets found by bank code, and the collection of
// titles that remittance and return files are written from and read into.
// The engine knows nothing bank-specific; each bank's rules live in its own
// BltCobNNN unit.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "finance/slipengine/BltCobCodBar.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/StringList.h"

// Text cut to at most N characters on assignment.
template <size_t N>
class TTextoLimitado {
 public:
  TTextoLimitado() = default;
  TTextoLimitado(const std::string& texto) : valor_(Cortar(texto)) {}
  TTextoLimitado(const char* texto) : valor_(Cortar(texto)) {}
  operator const std::string&() const { return valor_; }
  const std::string& Texto() const { return valor_; }
  bool operator==(const TTextoLimitado&) const = default;

 private:
  static std::string Cortar(const std::string& texto) {
    size_t caracteres = 0;
    for (size_t i = 0; i < texto.size(); ++i) {
      if ((static_cast<unsigned char>(texto[i]) & 0xC0) == 0x80) continue;  // UTF-8 continuation
      if (++caracteres > N) return texto.substr(0, i);
    }
    return texto;
  }
  std::string valor_;
};
using TEstado = TTextoLimitado<2>;
using TCEP = TTextoLimitado<8>;

// Held as int: a code read from a table may be one no name stands for, and the
// writers refuse such a code with their message ("any other value").
enum TTipoInscricao : int { tiPessoaFisica, tiPessoaJuridica, tiOutro };
enum TAceiteDocumento : int { adSim, adNao };
enum TImprimeComprovanteEntrega : int { aSim, aNao };
enum TImprimeFichaRegistro : int { tSim, tNao };
enum TEmissaoBoleto : int { ebBancoEmite, ebClienteEmite, ebBancoReemite, ebBancoNaoReemite };
enum TEspecieDocumento : int {
  edAluguel,
  edApoliceSeguro,
  edCheque,
  edContrato,
  edContribuicaoConfederativa,
  edCosseguros,
  edDividaAtivaEstado,
  edDividaAtivaMunicipio,
  edDividaAtivaUniao,
  edDuplicataMercantil,
  edDuplicataMercantialIndicacao,
  edDuplicataRural,
  edDuplicataServico,
  edDuplicataServicoIndicacao,
  edFatura,
  edLetraCambio,
  edMensalidadeEscolar,
  edNotaCreditoComercial,
  edNotaCreditoExportacao,
  edNotaCreditoIndustrial,
  edNotaCreditoRural,
  edNotaDebito,
  edNotaPromissoria,
  edNotaPromissoriaRural,
  edNotaSeguro,
  edOutros,
  edParcelaConsorcio,
  edRecibo,
  edTriplicataMercantil,
  edTriplicataServico,
  edWarrant
};
// 0..13 are remittance commands, 14..70 return occurrences.
enum TTipoOcorrencia : int {
  toRemessaRegistrar,
  toRemessaBaixar,
  toRemessaDebitarEmConta,
  toRemessaConcederAbatimento,
  toRemessaCancelarAbatimento,
  toRemessaConcederDesconto,
  toRemessaCancelarDesconto,
  toRemessaAlterarVencimento,
  toRemessaProtestar,
  toRemessaCancelarInstrucaoProtesto,
  toRemessaDispensarJuros,
  toRemessaAlterarNomeEnderecoSacado,
  toRemessaAlterarNumeroControle,
  toRemessaOutrasOcorrencias,
  toRetornoRegistroConfirmado,
  toRetornoRegistroRecusado,
  toRetornoComandoRecusado,
  toRetornoLiquidado,
  toRetornoLiquidadoEmCartorio,
  toRetornoLiquidadoParcialmente,
  toRetornoLiquidadoSaldoRestante,
  toRetornoLiquidadoSemRegistro,
  toRetornoLiquidadoPorConta,
  toRetornoBaixaSolicitada,
  toRetornoBaixado,
  toRetornoBaixadoPorDevolucao,
  toRetornoBaixadoFrancoPagamento,
  toRetornoBaixaPorProtesto,
  toRetornoRecebimentoInstrucaoBaixar,
  toRetornoBaixaOuLiquidacaoEstornada,
  toRetornoTituloEmSer,
  toRetornoRecebimentoInstrucaoConcederAbatimento,
  toRetornoAbatimentoConcedido,
  toRetornoRecebimentoInstrucaoCancelarAbatimento,
  toRetornoAbatimentoCancelado,
  toRetornoRecebimentoInstrucaoConcederDesconto,
  toRetornoDescontoConcedido,
  toRetornoRecebimentoInstrucaoCancelarDesconto,
  toRetornoDescontoCancelado,
  toRetornoRecebimentoInstrucaoAlterarDados,
  toRetornoDadosAlterados,
  toRetornoRecebimentoInstrucaoAlterarVencimento,
  toRetornoVencimentoAlterado,
  toRetornoAlteracaoDadosNovaEntrada,
  toRetornoAlteracaoDadosBaixa,
  toRetornoRecebimentoInstrucaoProtestar,
  toRetornoProtestado,
  toRetornoRecebimentoInstrucaoSustarProtesto,
  toRetornoProtestoSustado,
  toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente,
  toRetornoDebitoEmConta,
  toRetornoRecebimentoInstrucaoAlterarNomeSacado,
  toRetornoNomeSacadoAlterado,
  toRetornoRecebimentoInstrucaoAlterarEnderecoSacado,
  toRetornoEnderecoSacadoAlterado,
  toRetornoEncaminhadoACartorio,
  toRetornoRetiradoDeCartorio,
  toRetornoRecebimentoInstrucaoDispensarJuros,
  toRetornoJurosDispensados,
  toRetornoManutencaoTituloVencido,
  toRetornoRecebimentoInstrucaoAlterarTipoCobranca,
  toRetornoTipoCobrancaAlterado,
  toRetornoDespesasProtesto,
  toRetornoDespesasSustacaoProtesto,
  toRetornoDebitoCustasAntecipadas,
  toRetornoCustasCartorioDistribuidor,
  toRetornoCustasEdital,
  toRetornoProtestoOuSustacaoEstornado,
  toRetornoDebitoTarifas,
  toRetornoAcertoDepositaria,
  toRetornoOutrasOcorrencias
};
enum TLayoutArquivo { laCNAB240, laCNAB400, laOutro };

// The slip layouts (BltBoleto.h).
enum class TModeloBoleto;
class TBoleto;
class TBoleto104;
class TBoleto021;
class TBoletoSemRegistro;
enum TTipoMovimento { tmRemessa, tmRetorno, tmRemessaTeste, tmRetornoTeste, tmOutro };

// --- fixed-width text helpers ---

// Upper-cased, trimmed, accents folded (other non-ASCII and "?" become blanks),
// filled to `largura` with `preenchimento` (a blank unless a digit or letter)
// on the right when `alinharEsquerda`, else on the left; a longer text keeps
// its first (left-aligned) or last `largura` characters.
std::string FormatarCampo(const std::string& texto, int largura, bool alinharEsquerda = false,
                          char preenchimento = ' ');
// The text laid into an edit mask ("0"/"#" input positions, "\" literal,
// ";0; " flags, leading "!" to right-align a shorter text).
std::string FormatarMascara(const std::string& mascara, const std::string& texto);
// The text from its first "-" or digit 1..9 on.
std::string RemoverZerosEsquerda(const std::string& texto);

// --- title model ---

struct TBltEndereco {
  std::string Rua, Numero, Complemento, Bairro, Cidade, EMail;
  TEstado Estado;
  TCEP CEP;
  void Assign(const TBltEndereco& outro) { *this = outro; }
};

class TBltBanco {
 public:
  const std::string& Codigo() const { return codigo_; }
  // Zero-filled to three digits; "000" empties the code.
  void SetCodigo(const std::string& valor);
  std::string Digito() const;
  std::string Nome() const;  // the rule set's printed name
  void Assign(const TBltBanco& outro) { SetCodigo(outro.codigo_); }

 private:
  std::string codigo_;
};

class TBltContaBancaria {
 public:
  TBltContaBancaria() = default;
  TBltContaBancaria(const TBltContaBancaria&) = delete;
  TBltContaBancaria& operator=(const TBltContaBancaria&) = delete;

  TBltBanco Banco;
  std::string CodigoAgencia, DigitoAgencia, PostoAgencia, NumeroConta, DigitoConta;
  std::string BancoCorrespondente;  // institution the account's bank collects for
  std::string CodigoAgenciaCorrespondente, DigitoAgenciaCorrespondente, NumeroContaCorrespondente,
      DigitoContaCorrespondente;
  std::string CIP, NomeCliente, TipoConta, UsoBanco, TipoContrato, NumeroContrato, DigitoContrato;
  std::string BoletoResponsabilidade;
  int ImprimirDigitoBoleto = 0;
  int NossoNumeroRegraPadrao = 0;

  // The correspondent fields, CIP and the three printing settings are the
  // account's own and keep their values.
  void Assign(const TBltContaBancaria& outra);
};

class TBltPessoa {
 public:
  TBltPessoa() = default;
  TBltPessoa(const TBltPessoa&) = delete;
  TBltPessoa& operator=(const TBltPessoa&) = delete;
  virtual ~TBltPessoa() = default;

  TTipoInscricao TipoInscricao = tiPessoaFisica;
  std::string NumeroCPFCGC, Nome, RazaoSocial;
  TBltEndereco Endereco;
  TBltContaBancaria ContaBancaria;
  std::string EnderecoCedente;

  void Assign(const TBltPessoa& outra);
};

class TBltCedente : public TBltPessoa {
 public:
  std::string CodigoConvenio, IdentificacaoEmpresa, CodigoEmpresaBanco, CodigoCedente,
      DigitoCodigoCedente, LinhaDigitavelRecibPagador;
  bool Cedente7posicoes = false;

  // IdentificacaoEmpresa and CodigoEmpresaBanco keep their values.
  void Assign(const TBltCedente& outro);
};

class TBltTitulo {
 public:
  TBltTitulo() = default;
  TBltTitulo(const TBltTitulo&) = delete;
  TBltTitulo& operator=(const TBltTitulo&) = delete;
  virtual ~TBltTitulo() = default;

  TTipoOcorrencia TipoOcorrencia = toRemessaRegistrar;
  std::string OcorrenciaOriginal, MotivoRejeicaoComando;
  TBltCedente Cedente;
  TBltPessoa Sacado;
  std::string LocalPagamento = "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO";
  std::string SeuNumero, NossoNumero, NumeroDocumento, Carteira;
  TAceiteDocumento AceiteDocumento = adNao;
  TImprimeComprovanteEntrega ImprimeComprovanteEntrega = aNao;
  TImprimeFichaRegistro ImprimeFichaRegistro = tNao;
  TEspecieDocumento EspecieDocumento = edRecibo;
  rtl::TDateTime DataProcessamento, DataDocumento, DataVencimento, DataOcorrencia, DataCredito,
      DataAbatimento, DataDesconto, DataMoraJuros, DataProtesto, DataBaixa;
  double ValorDocumento = 0, DescontoAbatimento = 0, ValorCobrado = 0, ValorDespesaCobranca = 0,
         ValorAbatimento = 0, ValorDesconto = 0, ValorMoraJuros = 0, ValorIOF = 0,
         ValorOutrasDespesas = 0, ValorOutrosCreditos = 0;
  rtl::TStringList Instrucoes;
  int TipoIdentificadorBoleto = 4;
  int CobrancaRegistrada = 1;
  std::string Parcela;
  std::string DataJuliana;  // four characters supplied by the caller
  std::string ChaveASBACE;  // free field of the last bank-021 barcode built
  TEmissaoBoleto EmissaoBoleto = ebClienteEmite;
  TBltPessoa SacadoAvalista;
  int GeraObsevacaoPadraoVariaveis = 0;

  // The 44-digit barcode of the title as it stands. Throws when the bank has
  // no rules, or when the value or due date cannot be written in it.
  TBltCobCodBar CodigoBarra();
  std::string CalcularDigitoNossoNumero() const;
  std::string DigitoNossoNumero() const { return CalcularDigitoNossoNumero(); }
  // The three texts read as decimal numbers (decimal comma) and their sum.
  std::string ModuloHsbc(const std::string& Valor1, const std::string& Valor2,
                         const std::string& Valor3) const;

  // Every property but DataJuliana and ChaveASBACE.
  void Assign(const TBltTitulo& outro);

  // --- the printed slip (BltCobrancaBoleto.cpp) ---

  // TBoletoSemRegistro for bank 399 without registration, TBoleto104 for bank 104,
  // TBoleto021 for bank 021, TBoleto for every other case.
  TModeloBoleto ModeloBoleto() const;
  // The layout copies the title: the bank's printed texts (its rules' FormatarBoleto), the
  // instruction lines, the barcode. They raise the barcode's and the nosso número's errors.
  void PreencherBoleto(TBoleto& ABoleto);
  void PreencherBoleto104(TBoleto104& ABoleto);
  void PreencherBoleto021(TBoleto021& ABoleto);
  void PreencherBoletoSemRegistro(TBoletoSemRegistro& ABoleto);

  // The slip in the report preview, or on the layout's printer.
  void Visualizar();
  void Imprimir();
  // Writes the slip as a PDF into the temporary folder, readable by this user only, under
  // "Tit" + nosso número + document number + the digits of the date and time + ".pdf"
  // (replacing a file of that name) and returns the file's full name. Operacao "I..." also
  // prints it, "V..." previews it; an OrigemGeracao other than "A" first points the layout at
  // a PDF printer. MensagemInstrucao gets the lines of the payer's receipt's instruction box.
  // A failure leaves no file behind and passes on.
  std::string GerarPDF(const std::string& Operacao, const std::string& OrigemGeracao,
                       rtl::TStringList& MensagemInstrucao);
  // The first page of the TBoleto layout (whatever the bank) in black and white at 96 pixels
  // per inch, and its compensation slip stretched to the page's width.
  TBltImagem ImagemBoleto();
  TBltImagem ImagemFichaCompensacao();
};

// Owns its titles: removing, replacing or clearing one destroys it.
class TBltTituloList {
 public:
  int Count() const { return static_cast<int>(itens_.size()); }
  // Appends a copy of the title; the caller keeps its own.
  int Add(const TBltTitulo& ATitulo);
  // These take the given title over.
  void Insert(int Index, std::unique_ptr<TBltTitulo> ATitulo);
  void SetItem(int Index, std::unique_ptr<TBltTitulo> ATitulo);
  TBltTitulo& GetItem(int Index) const;
  TBltTitulo& operator[](int Index) const { return GetItem(Index); }
  int Remove(const TBltTitulo* ATitulo);
  int IndexOf(const TBltTitulo* ATitulo) const;
  void Clear() { itens_.clear(); }

  template <class T>
  int FindInstanceOf(bool AExact, int AStartAt = 0) const {
    for (int i = AStartAt < 0 ? 0 : AStartAt; i < Count(); ++i) {
      const TBltTitulo* t = itens_[static_cast<size_t>(i)].get();
      if (AExact ? typeid(*t) == typeid(T) : dynamic_cast<const T*>(t) != nullptr) return i;
    }
    return -1;
  }

 private:
  void VerificarIndice(int Index, bool permiteFim) const;
  std::vector<std::unique_ptr<TBltTitulo>> itens_;
};

// --- remittance and return files ---

class TBltCobranca {
 public:
  std::string NomeArquivo;
  int NumeroArquivo = 0;
  rtl::TDateTime DataArquivo;
  TLayoutArquivo LayoutArquivo = laCNAB400;
  TTipoMovimento TipoMovimento = tmRetorno;
  TBltTituloList Titulos;

  // Written through the bank of the first title; saved only when its rules say so.
  bool GerarRemessa();
  // False for a file of fewer than three lines.
  bool LerRetorno();
  rtl::TStringList GerarRelatorio() const;
  rtl::TStringList Relatorio() const { return GerarRelatorio(); }
};

// --- bank rule sets ---

enum class TOperacaoBanco {
  GetNomeBanco,
  CalcularDigitoNossoNumero,
  GetCampoLivreCodigoBarra,
  FormatarBoleto,
  GerarRemessa,
  LerRetorno
};

// One bank's rules. Stateless: one shared instance per bank serves every call.
class TBltRegrasBanco {
 public:
  virtual ~TBltRegrasBanco() = default;
  virtual std::string Codigo() const = 0;  // three digits
  virtual bool Oferece(TOperacaoBanco) const { return true; }

  virtual std::string GetNomeBanco() const = 0;
  virtual std::string CalcularDigitoNossoNumero(const TBltTitulo& ATitulo) const = 0;
  virtual std::string GetCampoLivreCodigoBarra(const TBltTitulo& ATitulo) const = 0;
  // The out-texts come filled with the engine's defaults; a bank overwrites
  // those it prints differently.
  virtual void FormatarBoleto(const TBltTitulo& ATitulo, std::string& AAgenciaCodigoCedente,
                              std::string& ANossoNumero, std::string& ACarteira,
                              std::string& AEspecieDocumento, std::string& AUsoBanco) const = 0;
  // Unless a bank writes files, both throw "not available" with its code and name.
  virtual bool GerarRemessa(TBltCobranca& ACobranca, rtl::TStringList& Remessa) const;
  virtual bool LerRetorno(TBltCobranca& ACobranca, const rtl::TStringList& Retorno) const;
};

// Rule sets are found by the three-character bank code, as given.
void RegistrarRegrasBanco(std::unique_ptr<TBltRegrasBanco> regras);
const TBltRegrasBanco* ProcurarRegrasBanco(const std::string& codigo);
