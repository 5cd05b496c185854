#include "finance/slips/UDeDadosParaJSON.h"

#include "frame/routines/Rotinas.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {

struct TEntrada {
  const char* coluna;
  const char* api;
  TJSONTipoCampo tipo;
};

// The service's slip fields in the order it documents them.
constexpr TEntrada kCamposBoleto[] = {
    {"LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
    {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", tpString},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", tpString},
    {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", tpString},
    {"CODIGO_BANCO", "CedenteContaCodigoBanco", tpString},
    {"CNPJ_CLIENTE", "SacadoCPFCNPJ", tpString},
    {"EMAIL_FINANCEIRO", "SacadoEmail", tpString},
    {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", tpString},
    {"BAIRRO", "SacadoEnderecoBairro", tpString},
    {"CEP", "SacadoEnderecoCep", tpString},
    {"CIDADE", "SacadoEnderecoCidade", tpString},
    {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", tpString},
    {"ENDERECO", "SacadoEnderecoLogradouro", tpString},
    {"SacadoEnderecoPais", "SacadoEnderecoPais", tpString},
    {"UF", "SacadoEnderecoUf", tpString},
    {"NOME_CLIENTE", "SacadoNome", tpString},
    {"SacadoTelefone", "SacadoTelefone", tpString},
    {"SacadoCelular", "SacadoCelular", tpString},
    {"DATA_EMISSAO", "TituloDataEmissao", tpString},
    {"DATA_VENCIMENTO", "TituloDataVencimento", tpString},
    {"NUMERO_TITULO_BANCO", "TituloNossoNumero", tpString},
    {"NUMERO_TITULO", "TituloNumeroDocumento", tpString},
    {"VALOR", "TituloValor", tpMoney},
    {"ACEITE_COBRANCA", "TituloAceite", tpString},
    {"TituloDocEspecie", "TituloDocEspecie", tpString},
    {"", "TituloCodDesconto", tpString},
    {"DATA_DESCONTO", "TituloDataDesconto", tpString},
    {"DESCONTO", "TituloValorDescontoTaxa", tpString},
    {"", "TituloCodDesconto2", tpString},
    {"", "TituloDataDesconto2", tpString},
    {"", "TituloValorDescontoTaxa2", tpString},
    {"", "TituloCodigoJuros", tpString},
    {"", "TituloDataJuros", tpString},
    {"", "TituloValorJuros", tpString},
    {"TituloCodigoMulta", "TituloCodigoMulta", tpString},
    {"TituloDataMulta", "TituloDataMulta", tpString},
    {"MULTA", "TituloValorMultaTaxa", tpString},
    {"TituloCodProtesto", "TituloCodProtesto", tpString},
    {"DIAS_PROTESTO", "TituloPrazoProtesto", tpString},
    {"", "TituloCodBaixaDevolucao", tpString},
    {"", "TituloPrazoBaixa", tpString},
    {"", "TituloSacadorAvalista", tpString},
    {"", "TituloSacadorAvalistaEndereco", tpString},
    {"", "TituloSacadorAvalistaCidade", tpString},
    {"", "TituloSacadorAvalistaCEP", tpString},
    {"", "TituloSacadorAvalistaUF", tpString},
    {"", "TituloInscricaoSacadorAvalista", tpString},
    {"", "TituloEmissaoBoleto", tpString},
    {"", "TituloCategoria", tpString},
    {"", "TituloPostagemBoleto", tpString},
    {"", "TituloCodEmissaoBloqueto", tpString},
    {"", "TituloOutrosAcrescimos", tpString},
    {"", "TituloInformacoesAdicionais", tpString},
    {"", "TituloInstrucoes", tpString},
    {"", "TituloParcela", tpString},
    {"", "TituloVariacaoCarteira", tpString},
    {"", "TituloCodigoReferencia", tpString},
    {"", "TituloTipoCobranca", tpString},
};

// Built when the module loads, freed (entries with the list) when it unloads.
struct TMapas {
  TMapaCampos boleto, impressao;
  TMapas() {
    for (const TEntrada& e : kCamposBoleto) boleto.Add(e.coluna, e.api, e.tipo);
    impressao.Add("TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger);
  }
};
const TMapas gMapas;

std::string TextoExibido(const data::TField& f) {
  if (f.IsNull()) return "";
  if (IsDateType(f.DataType()) || f.Value().Type() == rtl::VarType::DateTime) {
    const rtl::TDateTime d = f.AsDateTime();
    const bool temHora = d.Value - static_cast<double>(static_cast<long long>(d.Value)) > 1e-9;
    return rtl::FormatDateTime(temHora ? "dd/mm/yyyy hh:nn:ss" : "dd/mm/yyyy", d);
  }
  return f.OnGetText ? f.DisplayText() : f.AsString();
}

bool Inteiro(const data::TField& f) {
  return IsIntegerType(f.DataType()) ||
         (f.DataType() == data::ftUnknown && f.Value().Type() == rtl::VarType::Integer);
}
bool Numerico(const data::TField& f) {
  return Inteiro(f) || IsFloatType(f.DataType()) ||
         (f.DataType() == data::ftUnknown && f.Value().Type() == rtl::VarType::Float);
}

net::TJson Presente(const data::TField& f, TJSONTipoCampo tipo, bool impressao, bool& escreve) {
  escreve = true;
  switch (tipo) {
    case tpString:
      return SubstituiTexto(TextoExibido(f), "Á", "A");
    case tpNumeric:
      if (Inteiro(f)) return f.AsInteger();
      if (Numerico(f)) {
        if (impressao) return f.AsFloat();
        return f.AsString();
      }
      escreve = false;
      return nullptr;
    case tpInteger:
      return f.AsInteger();
    case tpBoolean:
      return f.AsBoolean();
    case tpDate:
      if (rtl::Trim(f.AsString()).empty()) return nullptr;
      return rtl::FormatDateTime("dd-mm-yyyy", f.AsDateTime());
    case tpDateTime:
      if (rtl::Trim(f.AsString()).empty()) return nullptr;
      return rtl::FormatDateTime(
          impressao ? "dd-mm-yyyy\"T\"hh:nn:ss:zzz" : "dd-mm-yyyy\"T\"hh:nn:ss.zzz",
          f.AsDateTime());
    case tpMoney:
      // Any number is money here: an integer column of whole reais is an amount too.
      if (impressao || !Numerico(f)) {
        escreve = false;
        return nullptr;
      }
      return rtl::FormatFloat("#,##0.00", f.IsNull() ? 0.0 : f.AsFloat());
  }
  escreve = false;
  return nullptr;
}

net::TJson Ausente(TJSONTipoCampo tipo) {
  switch (tipo) {
    case tpString:
      return "";
    case tpBoolean:
      return false;
    case tpDate:
    case tpDateTime:
      return nullptr;
    default:
      return 0;
  }
}

}  // namespace

void TMapaCampos::Add(const std::string& coluna, const std::string& api, TJSONTipoCampo tipo) {
  itens_.push_back(std::make_unique<TDeDadosParaJSON>(coluna, api, tipo));
}

int TMapaCampos::IndexOf(const std::string& coluna) const {
  if (coluna.empty()) return -1;
  for (size_t i = 0; i < itens_.size(); ++i)
    if (rtl::UpperCase(itens_[i]->NomeColunaDataSet()) == rtl::UpperCase(coluna))
      return static_cast<int>(i);
  return -1;
}

const TMapaCampos& MapaCamposBoleto() {
  return gMapas.boleto;
}
const TMapaCampos& MapaCamposImpressao() {
  return gMapas.impressao;
}

net::TJson LinhaParaJSON(const data::TDataSet& linha, const TMapaCampos& mapa, bool impressao) {
  net::TJson objeto = net::TJson::object();
  for (int i = 0; i < mapa.Count(); ++i) {
    const TDeDadosParaJSON& e = mapa[i];
    const data::TField* f =
        e.NomeColunaDataSet().empty() ? nullptr : linha.FindField(e.NomeColunaDataSet());
    if (!f) {
      if (!(impressao && e.TipoDoCampoJSON() == tpMoney))
        objeto[e.NomeColunaAPI()] = Ausente(e.TipoDoCampoJSON());
      continue;
    }
    bool escreve = false;
    net::TJson v = Presente(*f, e.TipoDoCampoJSON(), impressao, escreve);
    if (escreve) objeto[e.NomeColunaAPI()] = std::move(v);
  }
  return objeto;
}
