// Gravação dos pacotes de dados do próprio programa (log de erros, cópias de depuração).
#include <libxml/tree.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "dataset/pacote_dados.h"
#include "dataset/pacote_tipos.h"
#include "dataset/pacote_xml.h"
#include "erros.h"

namespace tceal {

namespace {

using pacote::MotivoInvalido;

// Escapes de um valor de atributo. CR, LF e tabulação vão como referências: escritos
// crus, a leitura os trocaria por espaços.
void acrescentaEscapado(std::string& s, std::string_view texto) {
    // Validated before escaping, so invalid text fails the whole record instead of being written.
    if (!pacote::Utf8Valido(texto)) throw MotivoInvalido("texto que não é UTF-8 válido");
    for (char c : texto) {
        switch (c) {
        case '&': s += "&amp;"; break;
        case '<': s += "&lt;"; break;
        case '>': s += "&gt;"; break;
        case '"': s += "&quot;"; break;
        case '\'': s += "&apos;"; break;
        case '\r': s += "&#13;"; break;
        case '\n': s += "&#10;"; break;
        case '\t': s += "&#9;"; break;
        default:
            // Bytes from 0x80 up are negative as char, hence the unsigned cast; only bytes below
            // 0x20 reach this check. Example: byte 0x01 is reported with code "01".
            if (static_cast<unsigned char>(c) < 0x20) {
                char codigo[8];
                std::snprintf(codigo, sizeof codigo, "%02X", unsigned(static_cast<unsigned char>(c)));
                throw MotivoInvalido(std::string("o caractere de controle ") + codigo + " não cabe em XML");
            }
            s += c;
        }
    }
}

// O nome do campo vira nome de atributo de ROW: tem de ser um nome XML.
void validaNome(const Campo& campo) {
    // RowState is reserved because the reader skips that attribute. xmlValidateName returns 0 for
    // a valid name.
    if (campo.nome == "RowState" || xmlValidateName(reinterpret_cast<const xmlChar*>(campo.nome.c_str()), 0) != 0)
        throw MotivoInvalido("o nome de campo \"" + campo.nome + "\" não serve como nome de atributo XML");
}

// True when any record holds an integer outside 32 bits, such as 3000000000, so the column is
// declared i8. Costs one scan of all records per field.
bool precisaInteiro64(const Dataset& ds, std::size_t campo) {
    for (int r = 0; r < ds.quantidade(); ++r)
        if (!pacote::Cabe32Bits(ds.registro(r)[campo])) return true;
    return false;
}

std::string cabecalho(const Dataset& ds) {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>  "
                    "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>";
    for (std::size_t f = 0; f < ds.campos().size(); ++f) {
        const Campo& campo = ds.campos()[f];
        validaNome(campo);
        s += "<FIELD attrname=\"" + campo.nome + "\"" + pacote::DeclaraTipo(campo, precisaInteiro64(ds, f)) + "/>";
    }
    // PARAMS is always empty, so written packets never carry a CHANGE_LOG and PercorrePacoteDados
    // can stream them.
    return s + "</FIELDS><PARAMS/></METADATA><ROWDATA>";
}

std::string linha(const Dataset& ds, int r) {
    std::string s = "<ROW";
    const std::vector<Valor>& registro = ds.registro(r);
    for (std::size_t f = 0; f < registro.size(); ++f) {
        // Null values (monostate) are left out of the ROW.
        if (std::holds_alternative<std::monostate>(registro[f])) continue;
        const Campo& campo = ds.campos()[f];
        try {
            s += " " + campo.nome + "=\"";
            acrescentaEscapado(s, pacote::TextoValor(campo, registro[f]));
            s += "\"";
        } catch (const MotivoInvalido& e) {
            // Adds the 1-based record number and the field name to the reason.
            throw MotivoInvalido("registro " + std::to_string(r + 1) + ", campo \"" + campo.nome + "\": " + e.what());
        }
    }
    return s + "/>";
}

void escreve(std::ofstream& saida, const Dataset& ds) {
    saida << cabecalho(ds);
    // Stops writing rows once the stream fails. The failure itself is detected after close in
    // gravaTemporario.
    for (int r = 0; r < ds.quantidade() && saida; ++r) saida << linha(ds, r);
    saida << "</ROWDATA></DATAPACKET>";
}

// Builds a hidden name in the same directory as the final file. The pid plus the atomic counter
// keep names distinct across processes and threads, e.g. ".LOG_VIDEZ.XML.1234.1.tmp".
std::filesystem::path nomeTemporario(const std::filesystem::path& final) {
    static std::atomic<int> sequencia = 0;
    return final.parent_path() / ("." + final.filename().string() + "." + std::to_string(::getpid()) + "." +
                                  std::to_string(++sequencia) + ".tmp");
}

void gravaTemporario(const Dataset& ds, const std::filesystem::path& temporario) {
    std::ofstream saida(temporario, std::ios::binary | std::ios::trunc);
    if (!saida) throw MotivoInvalido(std::string("não foi possível criar o arquivo (") + std::strerror(errno) + ")");
    escreve(saida, ds);
    saida.close();
    if (!saida) throw MotivoInvalido(std::string("não foi possível gravar o arquivo (") + std::strerror(errno) + ")");
}

}  // namespace

void GravaPacoteDados(const Dataset& ds, const std::filesystem::path& arquivo) {
    const std::filesystem::path temporario = nomeTemporario(arquivo);
    std::string motivo;
    try {
        gravaTemporario(ds, temporario);
        // Reached only with a complete file, so the final name is only ever given to a finished
        // write.
        std::filesystem::rename(temporario, arquivo);
        return;
    } catch (const MotivoInvalido& e) {
        motivo = e.what();
    } catch (const std::filesystem::filesystem_error& e) {
        motivo = "não foi possível dar o nome final ao arquivo (" + e.code().message() + ")";
    }
    std::error_code ignorado;  // o temporário pode nem ter sido criado
    std::filesystem::remove(temporario, ignorado);
    // Both caught failure paths end here after the temporary has been removed, with one Erro
    // naming the target file.
    throw Erro("Erro ao gravar o pacote de dados \"" + arquivo.string() + "\": " + motivo + ".");
}

}  // namespace tceal
